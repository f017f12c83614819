// Run-time class information and dynamic creation.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "platform/CObject.h"

namespace {

class Shape : public CObject {
    // Gives the class both its class information and a creator.
    DECLARE_DYNCREATE(Shape)
public:
    int sides = 0;
};
// Links Shape's information to CObject's as its base, the chain that IsKindOf and IsDerivedFrom
// walk.
IMPLEMENT_DYNCREATE(Shape, CObject)

class Triangle : public Shape {
    DECLARE_DYNCREATE(Triangle)
public:
    Triangle() { sides = 3; }
    // This member makes sizeof(Triangle) larger than sizeof(Shape), so the m_nObjectSize check
    // tells the two apart.
    double extra[4] = {};
};
IMPLEMENT_DYNCREATE(Triangle, Shape)

// Class information without a creator.
class Line : public CObject {
    DECLARE_DYNAMIC(Line)
};
IMPLEMENT_DYNAMIC(Line, CObject)

TEST(CObject, CreatesTheMostDerivedClass) {
    // Created through the class information. sides being 3 shows that Triangle's constructor ran.
    std::unique_ptr<CObject> object(RUNTIME_CLASS(Triangle)->CreateObject());
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetRuntimeClass(), RUNTIME_CLASS(Triangle));
    auto* triangle = dynamic_cast<Triangle*>(object.get());
    ASSERT_NE(triangle, nullptr);
    EXPECT_EQ(triangle->sides, 3);
    EXPECT_STREQ(RUNTIME_CLASS(Triangle)->m_lpszClassName, "Triangle");
    EXPECT_EQ(RUNTIME_CLASS(Triangle)->m_nObjectSize, static_cast<int>(sizeof(Triangle)));
}

// Neither DECLARE_DYNAMIC nor CObject itself provides a creator, so both give null.
TEST(CObject, ClassWithoutCreatorCreatesNothing) {
    EXPECT_EQ(RUNTIME_CLASS(Line)->CreateObject(), nullptr);
    EXPECT_EQ(RUNTIME_CLASS(CObject)->CreateObject(), nullptr);
}

TEST(CObject, KindFollowsTheBaseClassChain) {
    Triangle triangle;
    Line line;
    EXPECT_TRUE(triangle.IsKindOf(RUNTIME_CLASS(Triangle)));
    EXPECT_TRUE(triangle.IsKindOf(RUNTIME_CLASS(Shape)));
    EXPECT_TRUE(triangle.IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_FALSE(triangle.IsKindOf(RUNTIME_CLASS(Line)));
    EXPECT_FALSE(line.IsKindOf(RUNTIME_CLASS(Shape)));
    EXPECT_FALSE(RUNTIME_CLASS(Shape)->IsDerivedFrom(RUNTIME_CLASS(Triangle)));
    // A null base answers false.
    EXPECT_FALSE(RUNTIME_CLASS(Shape)->IsDerivedFrom(nullptr));
    // Called through a base pointer, the class information is the object's own.
    const CObject* base = &triangle;
    EXPECT_EQ(base->GetRuntimeClass(), RUNTIME_CLASS(Triangle));
}

}  // namespace
