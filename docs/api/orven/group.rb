# frozen_string_literal: true

module ORVEN
  # Geometry gathered from groups and components together with everything nested in them, and copies
  # and cuts of groups.
  #
  # The collectors (`get_edges`, `get_faces`, `get_bounding_box_from_faces`, `calc_centre_of_mass`
  # and the others) all walk a container the same way:
  #
  # - **Coordinates.** Points come in the container's own coordinates: the container's own placement
  #   is *not* applied. Pass `group.transformation` as the third argument to get model coordinates,
  #   or any other transformation to have it applied to every point. The placements of the groups and
  #   components nested inside are always applied, multiplied down the nesting.
  # - **Order.** Depth first, in the order of each container's `entities`: a nested group's points come
  #   where the group stands among its parent's entities, before the entities that follow it.
  #   ({get_vertices_from_faces2} is the one exception: see there.)
  # - **Containers.** A group, a component instance (its definition's entities are walked), or
  #   anything else with `entities` (a definition, the model).
  # - **Recursion.** With `recursive` false only the container's own entities are looked at.
  #   Otherwise every nested group and component instance is entered, unless a block is given: then it
  #   is called with each nested group or component instance and only those for which it answers true
  #   are entered. The block is not called when `recursive` is false.
  # - **Mirroring.** Where polygons are gathered, a placement that mirrors (a negative scale, counted
  #   down the nesting: two mirrorings cancel) reverses the order of each polygon's points, so the
  #   polygons keep facing outward.
  # - **Errors.** A container that holds itself somewhere down its nesting raises `ArgumentError` "A
  #   group or component holds itself among its nested entities!". Errors of the host's methods and
  #   of the block propagate.
  #
  # @example Local and model coordinates
  #   group = Sketchup.active_model.entities.add_group
  #   group.transformation = Geom::Transformation.translation([100, 0, 0])
  #   group.entities.add_line([1, 2, 3], [4, 5, 6])
  #   ORVEN::Group.get_vertices_from_edges(group)                             # => [Point3d(1, 2, 3), Point3d(4, 5, 6)]
  #   ORVEN::Group.get_vertices_from_edges(group, true, group.transformation) # => [Point3d(101, 2, 3), Point3d(104, 5, 6)]
  module Group
    # The definition of a group or a component instance.
    #
    # For a component instance, its `definition`. For a group, the definition that holds its entities
    # (hosts before 2015 have no `Group#definition`).
    #
    # @param group [Sketchup::Group, Sketchup::ComponentInstance]
    # @return [Sketchup::ComponentDefinition, nil] nil when no definition of the model holds the group
    #   (before version 14 only)
    # @note Host versions: from 14 on, a group's definition is the parent of its entities; before, it
    #   is looked for among the instances of the model's group definitions.
    # @example
    #   group = Sketchup.active_model.entities.add_group
    #   group.entities.add_cpoint([0, 0, 0])
    #   ORVEN::Group.get_definition(group)        # => Sketchup::ComponentDefinition
    #   ORVEN::Group.get_definition(group).group? # => true
    # @example On a host before 2014, without Entities#parent
    #   # host version 13
    #   group = Sketchup.active_model.entities.add_group
    #   group.entities.add_cpoint([0, 0, 0])
    #   ORVEN::Group.get_definition(group).group? # => true
    def self.get_definition(group); end

    # The entities of a group or a component instance.
    #
    # For a component instance, its definition's entities; for anything else, its own `entities`.
    #
    # @param group [Sketchup::Group, Sketchup::ComponentInstance, #entities]
    # @return [Sketchup::Entities]
    # @example
    #   part = Sketchup.active_model.definitions.add("Part")
    #   instance = Sketchup.active_model.entities.add_instance(part, Geom::Transformation.new)
    #   ORVEN::Group.get_entities(instance).equal?(part.entities) # => true
    def self.get_entities(group); end

    # The bounding box of the ends of every edge inside a container and its nesting.
    #
    # See {ORVEN::Group} for the coordinates, the recursion and the block.
    #
    # @param container [Sketchup::Group, Sketchup::ComponentInstance, #entities]
    # @param recursive [Boolean] whether nested groups and components are entered
    # @param transformation [Geom::Transformation, Array<Numeric>, nil] applied to every point; nil for
    #   the container's own coordinates
    # @yieldparam nested [Sketchup::Group, Sketchup::ComponentInstance] a nested group or instance
    # @yieldreturn [Boolean] whether to enter it
    # @return [Geom::BoundingBox] empty when there is no edge
    # @raise [ArgumentError] "Wrong number of arguments! Expected 1..3 arguments."
    # @example
    #   group = Sketchup.active_model.entities.add_group
    #   group.entities.add_line([-5, 0, 0], [0, 0, 0])
    #   group.entities.add_line([0, 0, 0], [3, 4, 5])
    #   box = ORVEN::Group.get_bounding_box_from_edges(group)
    #   [box.min, box.max] # => [Point3d(-5, 0, 0), Point3d(3, 4, 5)]
    def self.get_bounding_box_from_edges(container, recursive = true, transformation = nil); end

    # The bounding box of the vertices of every face inside a container and its nesting.
    #
    # Edges that bound no face do not count. See {ORVEN::Group} for the coordinates, the recursion and
    # the block.
    #
    # @param (see get_bounding_box_from_edges)
    # @yieldparam (see get_bounding_box_from_edges)
    # @yieldreturn (see get_bounding_box_from_edges)
    # @return [Geom::BoundingBox] empty when there is no face
    # @raise (see get_bounding_box_from_edges)
    # @example
    #   group = Sketchup.active_model.entities.add_group
    #   group.transformation = Geom::Transformation.translation([100, 0, 0])
    #   group.entities.add_face([0, 0, 0], [2, 0, 0], [2, 3, 0])
    #   group.entities.add_line([-5, 0, 0], [0, 0, 0])
    #   box = ORVEN::Group.get_bounding_box_from_faces(group, true, group.transformation)
    #   [box.min, box.max] # => [Point3d(100, 0, 0), Point3d(102, 3, 0)]
    def self.get_bounding_box_from_faces(container, recursive = true, transformation = nil); end

    # Every edge inside a container and its nesting, as a pair of points.
    #
    # See {ORVEN::Group} for the coordinates, the order, the recursion and the block.
    #
    # @param (see get_bounding_box_from_edges)
    # @yieldparam (see get_bounding_box_from_edges)
    # @yieldreturn (see get_bounding_box_from_edges)
    # @return [Array<Array(Geom::Point3d, Geom::Point3d)>] [start, end] of each edge
    # @raise (see get_bounding_box_from_edges)
    # @example
    #   group = Sketchup.active_model.entities.add_group
    #   group.entities.add_line([0, 0, 0], [1, 0, 0])
    #   ORVEN::Group.get_edges(group) # => [[Point3d(0, 0, 0), Point3d(1, 0, 0)]]
    def self.get_edges(container, recursive = true, transformation = nil); end

    # The ends of every edge inside a container and its nesting, in one flat Array.
    #
    # Each edge gives its start and then its end, so a point shared by two edges comes twice. See
    # {ORVEN::Group} for the coordinates, the order, the recursion and the block.
    #
    # @param (see get_bounding_box_from_edges)
    # @yieldparam (see get_bounding_box_from_edges)
    # @yieldreturn (see get_bounding_box_from_edges)
    # @return [Array<Geom::Point3d>]
    # @raise (see get_bounding_box_from_edges)
    # @example Choosing the nested groups with the block
    #   group = Sketchup.active_model.entities.add_group
    #   kept = group.entities.add_group
    #   kept.entities.add_line([0, 0, 0], [1, 0, 0])
    #   hidden = group.entities.add_group
    #   hidden.entities.add_line([0, 0, 5], [1, 0, 5])
    #   hidden.name = "hidden"
    #   ORVEN::Group.get_vertices_from_edges(group) { |nested| nested.name != "hidden" } # => [Point3d(0, 0, 0), Point3d(1, 0, 0)]
    def self.get_vertices_from_edges(container, recursive = true, transformation = nil); end

    # The vertices of every face inside a container and its nesting, one Array per face.
    #
    # Each face gives the positions of all its vertices (those of its holes too), in the order of the
    # face's `vertices`. See {ORVEN::Group} for the coordinates, the order, the recursion and the
    # block.
    #
    # @param (see get_bounding_box_from_edges)
    # @yieldparam (see get_bounding_box_from_edges)
    # @yieldreturn (see get_bounding_box_from_edges)
    # @return [Array<Array<Geom::Point3d>>]
    # @raise (see get_bounding_box_from_edges)
    # @example
    #   group = Sketchup.active_model.entities.add_group
    #   group.entities.add_face([0, 0, 0], [1, 0, 0], [0, 1, 0])
    #   ORVEN::Group.get_faces(group) # => [[Point3d(0, 0, 0), Point3d(1, 0, 0), Point3d(0, 1, 0)]]
    def self.get_faces(container, recursive = true, transformation = nil); end

    # The vertices of every face inside a container and its nesting, in one flat Array.
    #
    # The same points as {get_faces}, one after the other; a vertex shared by several faces comes once
    # for each. See {ORVEN::Group} for the coordinates, the order, the recursion and the block.
    #
    # @param (see get_bounding_box_from_edges)
    # @yieldparam (see get_bounding_box_from_edges)
    # @yieldreturn (see get_bounding_box_from_edges)
    # @return [Array<Geom::Point3d>]
    # @raise (see get_bounding_box_from_edges)
    def self.get_vertices_from_faces(container, recursive = true, transformation = nil); end

    # The vertices of the faces of each container, one Array per container, the innermost first.
    #
    # Every container walked (the one given and each nested group or component entered) gives one
    # Array with the vertices of its own faces, even when it has none. A container's Array is added
    # when its walk ends, so nested containers come *before* the containers that hold them and the
    # container given comes last. See {ORVEN::Group} for the coordinates, the recursion and the block.
    #
    # @param (see get_bounding_box_from_edges)
    # @yieldparam (see get_bounding_box_from_edges)
    # @yieldreturn (see get_bounding_box_from_edges)
    # @return [Array<Array<Geom::Point3d>>]
    # @raise (see get_bounding_box_from_edges)
    # @example The container given comes last
    #   group = Sketchup.active_model.entities.add_group
    #   group.entities.add_face([0, 0, 0], [1, 0, 0], [0, 1, 0])
    #   inner = group.entities.add_group
    #   inner.entities.add_face([0, 0, 5], [2, 0, 5], [0, 2, 5])
    #   group.entities.add_group # an empty one
    #   ORVEN::Group.get_vertices_from_faces2(group) # => [[Point3d(0, 0, 5), Point3d(2, 0, 5), Point3d(0, 2, 5)], [], [Point3d(0, 0, 0), Point3d(1, 0, 0), Point3d(0, 1, 0)]]
    #   ORVEN::Group.get_vertices_from_faces(group)  # => [Point3d(0, 0, 0), Point3d(1, 0, 0), Point3d(0, 1, 0), Point3d(0, 0, 5), Point3d(2, 0, 5), Point3d(0, 2, 5)]
    def self.get_vertices_from_faces2(container, recursive = true, transformation = nil); end

    # The construction points inside a container and its nesting, and the ends of its construction
    # lines.
    #
    # A construction point gives its position; a construction line gives its start and its end, each
    # only when it has one (an endless line gives nothing). See {ORVEN::Group} for the coordinates, the
    # order, the recursion and the block.
    #
    # @param (see get_bounding_box_from_edges)
    # @yieldparam (see get_bounding_box_from_edges)
    # @yieldreturn (see get_bounding_box_from_edges)
    # @return [Array<Geom::Point3d>]
    # @raise (see get_bounding_box_from_edges)
    # @example
    #   group = Sketchup.active_model.entities.add_group
    #   group.entities.add_cpoint([1, 1, 1])
    #   group.entities.add_cline([0, 0, 0], [0, 0, 1])
    #   ORVEN::Group.get_construction(group) # => [Point3d(1, 1, 1), Point3d(0, 0, 0), Point3d(0, 0, 1)]
    def self.get_construction(container, recursive = true, transformation = nil); end

    # The triangles of every face inside a container and its nesting.
    #
    # Each face is split into the polygons of its mesh (triangles), each given as an Array of its
    # points; faces with holes are triangulated around them. See {ORVEN::Group} for the coordinates,
    # the order, the recursion, the block and mirroring.
    #
    # @param (see get_bounding_box_from_edges)
    # @yieldparam (see get_bounding_box_from_edges)
    # @yieldreturn (see get_bounding_box_from_edges)
    # @return [Array<Array<Geom::Point3d>>] one Array of three points per triangle
    # @raise (see get_bounding_box_from_edges)
    # @example
    #   group = Sketchup.active_model.entities.add_group
    #   group.entities.add_face([0, 0, 0], [1, 0, 0], [1, 1, 0], [0, 1, 0])
    #   ORVEN::Group.get_polygons_from_faces(group).length # => 2
    #   ORVEN::Group.get_polygons_from_faces(group).first  # => [Point3d(...), Point3d(...), Point3d(...)]
    def self.get_polygons_from_faces(container, recursive = true, transformation = nil); end

    # One polygon mesh of the triangles of every face inside a container and its nesting.
    #
    # The mesh merges points closer than the host's tolerance, so the triangles of neighbouring faces
    # share their corners. See {ORVEN::Group} for the coordinates, the recursion, the block and
    # mirroring.
    #
    # @param (see get_bounding_box_from_edges)
    # @yieldparam (see get_bounding_box_from_edges)
    # @yieldreturn (see get_bounding_box_from_edges)
    # @return [Geom::PolygonMesh]
    # @raise (see get_bounding_box_from_edges)
    # @example
    #   group = Sketchup.active_model.entities.add_group
    #   group.entities.add_face([0, 0, 0], [1, 0, 0], [1, 1, 0], [0, 1, 0])
    #   mesh = ORVEN::Group.get_triangular_mesh(group)
    #   [mesh.count_polygons, mesh.count_points] # => [2, 4]
    def self.get_triangular_mesh(container, recursive = true, transformation = nil); end

    # One polygon mesh for each set of connected faces, container by container.
    #
    # Within each container walked, the faces are gathered into sets of faces connected to each other
    # (the host's `all_connected`), in the order of the first face of each set; each set becomes one
    # mesh. Faces of different containers never share a mesh, even when they touch. A container's
    # meshes come after those of the containers nested in it. See {ORVEN::Group} for the coordinates,
    # the recursion, the block and mirroring.
    #
    # @param (see get_bounding_box_from_edges)
    # @yieldparam (see get_bounding_box_from_edges)
    # @yieldreturn (see get_bounding_box_from_edges)
    # @return [Array<Geom::PolygonMesh>]
    # @raise (see get_bounding_box_from_edges)
    # @example Two separate squares give two meshes
    #   group = Sketchup.active_model.entities.add_group
    #   group.entities.add_face([0, 0, 0], [1, 0, 0], [1, 1, 0], [0, 1, 0])
    #   group.entities.add_face([5, 0, 0], [6, 0, 0], [6, 1, 0], [5, 1, 0])
    #   ORVEN::Group.get_triangular_meshes(group).map(&:count_polygons) # => [2, 2]
    def self.get_triangular_meshes(container, recursive = true, transformation = nil); end

    # The centre of the surface of every face inside a container and its nesting.
    #
    # The mean of the faces' triangle centres weighted by the triangles' areas: the centre of mass of
    # the surface as a thin shell, not of the volume it encloses (for a closed box the two coincide;
    # for an irregular solid they generally do not). See {ORVEN::Group} for the coordinates, the
    # recursion and the block.
    #
    # @param (see get_bounding_box_from_edges)
    # @yieldparam (see get_bounding_box_from_edges)
    # @yieldreturn (see get_bounding_box_from_edges)
    # @return [Geom::Point3d] the origin when there is no face
    # @raise (see get_bounding_box_from_edges)
    # @example
    #   group = Sketchup.active_model.entities.add_group
    #   group.entities.add_face([0, 0, 2], [1, 0, 2], [1, 1, 2], [0, 1, 2])
    #   ORVEN::Group.calc_centre_of_mass(group) # => Point3d(0.5, 0.5, 2)
    #   ORVEN::Group.calc_centre_of_mass(Sketchup.active_model.entities.add_group) # => Point3d(0, 0, 0)
    def self.calc_centre_of_mass(container, recursive = true, transformation = nil); end

    # Places a new instance of a group's definition, optionally leaving out some nested groups and
    # components.
    #
    # The copy is placed in `entities` with `transformation` (the group's own when nil or left out) and
    # takes the group's name, material, layer, shadow settings and visibility. Without a block it is
    # another instance of the group's definition.
    #
    # With a block, the copy is first made unique (the group and its other instances keep their
    # contents), then the block is called with each nested group and component instance of the copy;
    # those it refuses are erased, and, with `recursive`, the same is done inside those it keeps (each
    # made unique too). A nested instance left empty is erased, and a copy left empty is erased and
    # gives nil.
    #
    # @param group [Sketchup::Group, Sketchup::ComponentInstance] the original
    # @param entities [Sketchup::Entities] where the copy goes
    # @param transformation [Geom::Transformation, nil] the copy's placement; nil for the group's own
    # @param recursive [Boolean] whether the block also sees what is nested deeper
    # @yieldparam nested [Sketchup::Group, Sketchup::ComponentInstance] a nested group or instance of
    #   the copy
    # @yieldreturn [Boolean] whether to keep it
    # @return [Sketchup::Group, Sketchup::ComponentInstance, nil] the copy; nil when the block left
    #   nothing in it
    # @raise [ArgumentError] "Wrong number of arguments! Expected 2..4 arguments."
    # @example Copy a group without its nested groups named "helper"
    #   model = Sketchup.active_model
    #   crate = model.entities.add_group
    #   crate.entities.add_face([0, 0, 0], [1, 0, 0], [1, 1, 0])
    #   helper = crate.entities.add_group
    #   helper.entities.add_cpoint([0, 0, 0])
    #   helper.name = "helper"
    #   moved = Geom::Transformation.translation([0, 5, 0])
    #   copy = ORVEN::Group.copy(crate, model.entities, moved) { |nested| nested.name != "helper" }
    #   copy.entities.grep(Sketchup::Group).length  # => 0
    #   crate.entities.grep(Sketchup::Group).length # => 1
    #   copy.transformation.origin                  # => Point3d(0, 5, 0)
    def self.copy(group, entities, transformation = nil, recursive = true); end

    # Cuts a group in two along a plane.
    #
    # Two new instances of the group's definition are placed in `entities` with `transformation` (the
    # group's own when nil or left out), each made unique and carrying the group's name, material,
    # layer, shadow settings and visibility; the group itself is not changed. The plane goes through
    # `point` with the normal `normal`, both in the coordinates of `entities`. The first instance keeps
    # what lies behind the plane (against the normal), the second what lies in front of it; the cut is
    # closed with a face on each side, and geometry within 0.0001 of the plane stays in both.
    #
    # With `recursive`, nested groups and component instances are cut too (made unique first); a block
    # chooses which: those for which it answers false stay whole in both halves. A half with nothing
    # left is erased and given as nil.
    #
    # @param group [Sketchup::Group, Sketchup::ComponentInstance] the original
    # @param point [Geom::Point3d, Array(Numeric, Numeric, Numeric)] a point of the plane: anything with
    #   `x`, `y`, `z`
    # @param normal [Geom::Vector3d, Array(Numeric, Numeric, Numeric)] the plane's normal: anything with
    #   `x`, `y`, `z`
    # @param entities [Sketchup::Entities] where the halves go
    # @param transformation [Geom::Transformation, nil] the halves' placement; nil for the group's own
    # @param recursive [Boolean] whether nested groups and components are cut too
    # @yieldparam nested [Sketchup::Group, Sketchup::ComponentInstance] a nested group or instance
    # @yieldreturn [Boolean] whether to cut it
    # @return [Array(Sketchup::Group, Sketchup::Group)] [behind, in front]; either is nil when nothing
    #   lies on its side
    # @raise [ArgumentError] "Wrong number of arguments! Expected 4..6 arguments."
    # @example Cut a unit cube at half its height
    #   model = Sketchup.active_model
    #   cube = model.entities.add_group
    #   corners = [[0, 0, 0], [1, 0, 0], [1, 1, 0], [0, 1, 0], [0, 0, 1], [1, 0, 1], [1, 1, 1], [0, 1, 1]]
    #   [[0, 3, 2, 1], [4, 5, 6, 7], [0, 1, 5, 4], [1, 2, 6, 5], [2, 3, 7, 6], [3, 0, 4, 7]].each do |face|
    #     cube.entities.add_face(face.map { |i| corners[i] })
    #   end
    #   lower, upper = ORVEN::Group.split(cube, [0.5, 0.5, 0.5], [0, 0, 1], model.entities)
    #   lower.definition.bounds.max.z # => 0.5
    #   upper.definition.bounds.min.z # => 0.5
    #   lower.entities.grep(Sketchup::Face).length # => 6
    # @example A plane that misses
    #   model = Sketchup.active_model
    #   cube = model.entities.add_group
    #   corners = [[0, 0, 0], [1, 0, 0], [1, 1, 0], [0, 1, 0], [0, 0, 1], [1, 0, 1], [1, 1, 1], [0, 1, 1]]
    #   [[0, 3, 2, 1], [4, 5, 6, 7], [0, 1, 5, 4], [1, 2, 6, 5], [2, 3, 7, 6], [3, 0, 4, 7]].each do |face|
    #     cube.entities.add_face(face.map { |i| corners[i] })
    #   end
    #   ORVEN::Group.split(cube, [0, 0, 5], [0, 0, 1], model.entities) # => [#<Sketchup::Group:...>, nil]
    def self.split(group, point, normal, entities, transformation = nil, recursive = true); end
  end
end
