"""The enemy's two aircraft, both heading right: the mine layer over the city and the gunship the jet chases."""
from pictures.kit.canvas import blank, curve, ellipse, paste
from pictures.kit.palette import CRIMSON, CYAN, FIRE, faded
from pictures.subjects.enemies.plating import GLASS, IRON, NAVY, OCHRE, SCARLET, Hull, box


def lift_engine(hull, x, top, bottom, radius, tone):
    for length, width, colour in (26, 9, faded(CYAN[2], 0.45)), (19, 7, faded(CYAN[3], 0.8)), (11, 4.5, CYAN[4]):
        flame = ellipse(hull.size, (x, bottom), width * radius / 14, length * radius / 14) & (hull.ys > bottom)
        paste(hull.picture, blank(hull.size, colour) * flame[..., None])
    hull.pipe((x, bottom - 8), (x, bottom), radius - 1, IRON, tone - 1, end_radius=radius - 4)
    hull.pipe((x, top), (x, top + 5), radius - 4, IRON, tone, end_radius=radius - 1)
    hull.pipe((x, top + 5), (x, bottom - 8), radius, NAVY, tone)
    hull.pipe((x, top + 8), (x, top + 13), radius + 1, OCHRE, tone)
    hull.seam((x - radius, bottom - 13), (x + radius, bottom - 13))
    hull.dome((x, (top + bottom) / 2 + 2), radius * 0.42, IRON, tone)
    hull.lamp((x, (top + bottom) / 2 + 2), 1.6, CRIMSON)


def mine_layer():
    hull = Hull((256, 128))
    hull.plate([(34, 48), (26, 14), (38, 14), (62, 46)], NAVY, 2)
    lift_engine(hull, 92, 20, 66, 11, 2)
    lift_engine(hull, 186, 22, 66, 11, 2)
    for x, top in (132, 8), (139, 16):
        hull.pipe((x, 36), (x - 3, top), 0.6, IRON)
        hull.lamp((x - 3, top), 1.4, CRIMSON)
    hull.pipe((216, 82), (250, 84), 1.6, IRON)
    hull.pipe((216, 86), (244, 88), 1.6, IRON)
    hull.dome((216, 82), 9, IRON)
    hull.pipe((10, 60), (24, 60), 9, IRON, end_radius=7)
    hull.slit(box(7, 54, 9, 66, 1), CYAN)
    hull.plate([(22, 52), (90, 50), (230, 62), (236, 74), (206, 82), (164, 84), (156, 95), (100, 95), (88, 82),
                (24, 68)], IRON, 2)
    hull.recess(box(104, 78, 152, 95))
    for x in range(111, 150, 12):
        hull.pipe((x, 78), (x, 84), 1, IRON)
        hull.dome((x, 88), 4.6, IRON, 4)
        hull.lamp((x, 88), 1.5, CRIMSON)
    hull.plate([(100, 92), (104, 92), (97, 106), (93, 105)], OCHRE)
    hull.plate([(152, 92), (156, 92), (163, 105), (159, 106)], OCHRE)
    hull.plate([(112, 42), (120, 30), (152, 30), (168, 42)], IRON)
    hull.slit([(138, 34), (152, 34), (156, 37), (138, 37)], FIRE)
    hull.recess(box(122, 33, 133, 38), 2)
    hull.plate([(18, 48), (84, 44), (92, 66), (84, 70), (20, 60)], NAVY)
    hull.plate([(14, 52), (2, 20), (16, 20), (46, 50)], NAVY)
    hull.repaint([(0, 25), (30, 25), (36, 32), (0, 32)], NAVY, OCHRE[1:] + OCHRE[-1:])
    hull.plate([(178, 42), (208, 44), (238, 56), (253, 69), (246, 73), (214, 70), (204, 76), (178, 76)], NAVY)
    hull.plate([(206, 48), (212, 48), (234, 57), (239, 62), (212, 60)], GLASS, 4)
    hull.seam((219, 51), (221, 60))
    hull.seam((228, 55), (230, 61))
    hull.plate([(80, 48), (90, 40), (180, 40), (186, 48), (186, 70), (180, 76), (90, 76), (80, 68)], NAVY)
    hull.repaint(box(20, 53, 204, 57), NAVY, OCHRE[1:] + OCHRE[-1:])
    for x in 106, 128, 150:
        hull.seam((x, 41), (x, 70))
        hull.rivets([(x + 4, 44), (x + 18, 44), (x + 4, 67), (x + 18, 67)])
    for x in range(109, 150, 7):
        hull.slit(box(x, 61, x + 2, 63), FIRE, 4 if x % 3 else 2)
    hull.chevrons(box(102, 72, 154, 75), 3)
    hull.recess([(196, 62), (208, 63), (203, 70), (196, 70)], 2)
    hull.recess(box(32, 53, 50, 58), 2)
    hull.weather("mine layer")
    lift_engine(hull, 74, 42, 98, 14, 3)
    lift_engine(hull, 178, 46, 100, 13, 3)
    hull.lamp((246, 69), 1.6, FIRE)
    return hull.picture


def gunship():
    """Its nozzles sit where the flames start: 34 pixels behind its centre and 34 below."""
    hull = Hull((128, 128))
    hull.plate([(58, 40), (44, 14), (52, 14), (78, 38)], NAVY, 2)
    hull.plate([(50, 84), (28, 112), (38, 112), (64, 86)], NAVY, 2)
    hull.pipe((76, 36), (78, 18), 0.6, IRON)
    hull.lamp((78, 18), 1.4, CRIMSON)
    hull.pipe((92, 82), (122, 84), 1.6, IRON)
    hull.pipe((92, 87), (117, 89), 1.6, IRON)
    hull.pipe((68, 86), (68, 98), 7, IRON, end_radius=10)
    hull.slit(box(60, 99, 76, 101, 1), FIRE)
    hull.pipe((29, 60), (42, 60), 12, IRON, end_radius=8)
    hull.slit(box(26, 51, 28, 69, 1), FIRE)
    hull.plate(box(38, 38, 98, 90, 14), IRON, 2)
    hull.dome((92, 84), 7, IRON)
    hull.cable(curve([(42, 70), (40, 92), (60, 88)], 12), 1.6, SCARLET)
    hull.plate([(84, 44), (98, 46), (114, 60), (120, 72), (112, 76), (84, 76)], NAVY, 4)
    hull.plate([(94, 50), (99, 50), (111, 61), (113, 66), (96, 62)], SCARLET, 5)
    hull.seam((103, 55), (103, 63))
    hull.plate([(36, 46), (48, 33), (80, 32), (92, 42), (88, 56), (50, 54), (38, 54)], NAVY, 4)
    hull.plate([(46, 42), (20, 8), (31, 8), (66, 38)], NAVY, 4)
    hull.repaint([(10, 13), (50, 13), (56, 20), (10, 20)], NAVY, SCARLET)
    hull.repaint([(74, 30), (81, 30), (81, 56), (74, 56)], NAVY, SCARLET)
    hull.recess(box(54, 43, 69, 49), 2)
    hull.rivets([(42, 49), (47, 49), (85, 44), (85, 50), (100, 70), (106, 70)])
    hull.plate([(44, 68), (86, 66), (88, 78), (80, 86), (54, 86), (44, 78)], NAVY, 3)
    hull.chevrons(box(56, 81, 78, 84), 3)
    hull.plate([(56, 74), (16, 96), (8, 104), (22, 102), (74, 76)], NAVY, 4)
    hull.repaint([(20, 86), (28, 86), (34, 104), (26, 104)], NAVY, SCARLET)
    hull.weather("gunship", 0.2)
    hull.pipe((44, 61), (88, 61), 7, OCHRE, 4)
    for x in 46, 82:
        hull.pipe((x, 61), (x + 4, 61), 8, IRON)
    hull.dome((66, 62), 10.5, IRON)
    hull.lamp((66, 62), 7, CYAN)
    hull.lamp((22, 9), 1.6, CRIMSON)
    return hull.picture


def draw():
    yield "spr_jl_enemy_ship_idle", [mine_layer()]
    yield "spr_jl_enemy_vertiShip_idle", [gunship()]
