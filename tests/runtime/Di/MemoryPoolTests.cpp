/*
 * Checks object pools by their counts, by the identity of the objects they hand out and by the
 * hooks run on the way. Spawn lends an object by reference and the caller returns that same object
 * with Despawn, which refuses one that is already back or was never lent. Pools built directly
 * with hooks come first, then the shared list pool, then pools bound in a container, whose items
 * get their dependencies from it.
 */
#include "runtime/Di/DiContainer.h"
#include "runtime/Di/ListPool.h"
#include "runtime/Di/MemoryPool.h"
#include "runtime/Di/StaticMemoryPool.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace
{
struct Token
{
    std::string Source;
    int Spawns = 0;
};

// In the values expected below, Total is always Active plus Inactive: lent objects still count as
// part of the pool.
struct Counts
{
    std::size_t Total, Active, Inactive;
    bool operator==(const Counts&) const = default;
};

// A template, so that static, list and container pools, which are different types, can all be
// compared in one expression.
template <typename TPool> Counts CountsOf(const TPool& pool)
{
    return {pool.NumTotal(), pool.NumActive(), pool.NumInactive()};
}

TEST(MemoryPoolTests, StaticPoolReusesObjectsAndCountsThem)
{
    std::vector<std::string> despawned;
    Di::StaticMemoryPool<Token, std::string> pool(
        [](Token& token, std::string source)
        {
            token.Source = std::move(source);
            // Never reset, so it survives the stay in the pool: the object lent as "a" and again
            // as "c" ends with 2.
            ++token.Spawns;
        },
        [&](Token& token) { despawned.push_back(token.Source); });

    EXPECT_EQ(CountsOf(pool), (Counts{0, 0, 0}));
    Token& a = pool.Spawn("a");
    Token& b = pool.Spawn("b");
    EXPECT_EQ(CountsOf(pool), (Counts{2, 2, 0}));
    pool.Despawn(a);
    EXPECT_EQ(CountsOf(pool), (Counts{2, 1, 1}));
    Token& c = pool.Spawn("c");
    EXPECT_EQ(&c, &a);
    EXPECT_EQ(c.Source, "c");
    EXPECT_EQ(c.Spawns, 2);
    EXPECT_EQ(CountsOf(pool), (Counts{2, 2, 0}));
    pool.Despawn(b);
    pool.Despawn(c);
    // The last entry is "c" and not a second "a", because the hook sees the object as its latest
    // spawn left it.
    EXPECT_EQ(despawned, (std::vector<std::string>{"a", "b", "c"}));
    // The argument is a target and not an addition: two objects exist, so three are made.
    pool.Prewarm(5);
    EXPECT_EQ(CountsOf(pool), (Counts{5, 0, 5}));
}

TEST(MemoryPoolTests, SecondReturnIsRefusedAndNotStoredTwice)
{
    int despawns = 0;
    // A null spawn hook is allowed and simply leaves the object as it is.
    Di::StaticMemoryPool<Token> pool(nullptr, [&](Token&) { ++despawns; });
    Token& token = pool.Spawn();
    pool.Despawn(token);
    EXPECT_THROW(pool.Despawn(token), Di::PoolError);
    // The refused return must not run the hook again, or clean-up would happen twice for one loan.
    EXPECT_EQ(despawns, 1);
    EXPECT_EQ(CountsOf(pool), (Counts{1, 0, 1}));
    // Were it stored twice, two spawns would hand out the same object.
    Token& first = pool.Spawn();
    Token& second = pool.Spawn();
    EXPECT_NE(&first, &second);

    // Built outside the pool, so the pool has no loan to match it with.
    Token stranger;
    EXPECT_THROW(pool.Despawn(stranger), Di::PoolError);
}

TEST(MemoryPoolTests, FailingSpawnHookKeepsTheObjectInThePool)
{
    Di::StaticMemoryPool<Token, bool> pool(
        [](Token&, bool fail)
        {
            if (fail)
            {
                throw std::runtime_error("spawn failed");
            }
        });
    EXPECT_THROW(pool.Spawn(true), std::runtime_error);
    // The object was created before the hook threw. It goes to the idle side instead of staying
    // counted as lent, where nobody could return it.
    EXPECT_EQ(CountsOf(pool), (Counts{1, 0, 1}));
    pool.Spawn(false);
    // The total stays 1, so the object from the failed spawn is the one handed out.
    EXPECT_EQ(CountsOf(pool), (Counts{1, 1, 0}));
}

TEST(MemoryPoolTests, ClearResetsThePoolWithoutBreakingLentObjects)
{
    Di::StaticMemoryPool<Token> pool;
    Token& lent = pool.Spawn();
    // Gives the pool one idle object beside the lent one, so Clear meets both kinds.
    pool.Despawn(pool.Spawn());
    pool.Clear();
    EXPECT_EQ(CountsOf(pool), (Counts{0, 0, 0}));
    lent.Source = "still alive";
    pool.Despawn(lent); // destroyed now, not taken back
    // From here on, lent refers to a destroyed object and must not be used.
    EXPECT_EQ(CountsOf(pool), (Counts{0, 0, 0}));
}

TEST(MemoryPoolTests, ListPoolHandsOutEmptyListsAndReusesThem)
{
    auto& pool = Di::ListPool<int>::Instance();
    // The instance is shared by the whole process, so it is emptied here and again at the end to
    // keep the counts independent of other users.
    pool.Clear();
    auto& list = Di::ListPool<int>::Spawn();
    list.assign({1, 2, 3});
    const auto capacity = list.capacity();
    Di::ListPool<int>::Despawn(list);

    auto& again = Di::ListPool<int>::Spawn();
    EXPECT_EQ(&again, &list);
    EXPECT_TRUE(again.empty());
    // The list comes back empty but keeps its memory, which is what makes reusing it worthwhile.
    EXPECT_EQ(again.capacity(), capacity);
    EXPECT_EQ(CountsOf(pool), (Counts{1, 1, 0}));
    Di::ListPool<int>::Despawn(again);
    EXPECT_THROW(Di::ListPool<int>::Despawn(again), Di::PoolError);
    pool.Clear();
}

class ISkin
{
  public:
    virtual ~ISkin() = default;
    virtual std::string Face() const = 0;
};
class PlainSkin final : public ISkin
{
  public:
    std::string Face() const override { return "plain"; }
};

// Dependencies tells the container what to pass to the constructor, so its types must match the
// parameters.
struct Card
{
    using Dependencies = Di::Inject<ISkin>;
    explicit Card(std::shared_ptr<ISkin> skin) : Skin(std::move(skin)) {}

    std::shared_ptr<ISkin> Skin;
    int Value = 0;
    bool Shown = false;
};

class ICardProvider
{
  public:
    virtual ~ICardProvider() = default;
    virtual Card& Provide(int value) = 0;
};

class CardPool final : public Di::MemoryPool<Card, int>, public ICardProvider
{
  public:
    Card& Provide(int value) override { return Spawn(value); }
    // Counts objects made, not spawns; reusing a card leaves it unchanged.
    int Created = 0;

  protected:
    void OnCreated(Card&) override { ++Created; }
    void OnSpawned(Card& card, const int& value) override
    {
        card.Value = value;
        card.Shown = true;
    }
    void OnDespawned(Card& card) override { card.Shown = false; }
};

TEST(MemoryPoolTests, ContainerPoolFillsToItsInitialSizeAndGrowsOnDemand)
{
    Di::DiContainer container;
    container.Bind<ISkin>().To<PlainSkin>().AsSingle();
    container.BindMemoryPool<CardPool, ICardProvider>(2).AsCached();

    auto pool = container.Resolve<CardPool>();
    // ICardProvider is a second base, so its address may differ from the pool's. Casting first
    // makes this a test of whether both contracts lead to one pool.
    EXPECT_EQ(container.Resolve<ICardProvider>().get(), static_cast<ICardProvider*>(pool.get()));
    EXPECT_EQ(CountsOf(*pool), (Counts{2, 0, 2}));
    EXPECT_EQ(pool->Created, 2);

    std::vector<Card*> cards;
    // The first two calls use up the cards made in advance; the third finds none idle and makes a
    // new one.
    for (int value = 1; value <= 3; ++value)
    {
        cards.push_back(&container.Resolve<ICardProvider>()->Provide(value));
    }
    EXPECT_EQ(CountsOf(*pool), (Counts{3, 3, 0}));
    EXPECT_EQ(cards[2]->Value, 3);
    EXPECT_TRUE(cards[2]->Shown);
    EXPECT_EQ(cards[2]->Skin->Face(), "plain");

    pool->Despawn(*cards[0]);
    EXPECT_FALSE(cards[0]->Shown);
    EXPECT_THROW(pool->Despawn(*cards[0]), Di::PoolError);
    // The returned card is the only idle one, so it must be handed out again and Created stays at
    // 3.
    EXPECT_EQ(&pool->Spawn(9), cards[0]);
    EXPECT_EQ(pool->Created, 3);
}

TEST(MemoryPoolTests, ContainerPoolUsesTheGivenFactory)
{
    Di::DiContainer container;
    container.Bind<ISkin>().To<PlainSkin>().AsSingle();
    int made = 0;
    container
        .BindMemoryPool<CardPool>(1,
                                  [&made](Di::DiContainer& owner)
                                  {
                                      ++made;
                                      // Going through the container fills in the skin that the
                                      // card's constructor needs.
                                      auto card = owner.Instantiate<Card>();
                                      card->Value = -1;
                                      return card;
                                  })
        .AsSingle();
    auto pool = container.Resolve<CardPool>();
    EXPECT_EQ(made, 1);
    pool->Spawn(4);
    pool->Spawn(5);
    // Resolving the pool made one card, which Spawn(4) took; Spawn(5) had to call the factory
    // again.
    EXPECT_EQ(made, 2);
}
} // namespace
