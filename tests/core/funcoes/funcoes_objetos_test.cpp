#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "support/falha.h"

#include <QDateTime>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;

// An enumeration shared by several models, declared apart from them.
namespace situacoesTeste {
Q_NAMESPACE
enum TSituacao { stAberto, stFechado };
Q_ENUM_NS(TSituacao)
}  // namespace situacoesTeste
using situacoesTeste::TSituacao;

namespace {

// An item of an order-like model: the nested object and the list items.
class TItemTeste {
    Q_GADGET
    Q_PROPERTY(QString Codprod READ GetCodprod WRITE SetCodprod)
    Q_PROPERTY(double Quantidade READ GetQuantidade WRITE SetQuantidade)
    Q_PROPERTY(TSituacao Situacao MEMBER situacao)
public:
    QString GetCodprod() const { return codprod; }
    void SetCodprod(const QString& v) { codprod = v; }
    double GetQuantidade() const { return quantidade; }
    void SetQuantidade(double v) { quantidade = v; }

    QString codprod;
    double quantidade = 0;
    TSituacao situacao = situacoesTeste::stAberto;
};

class TColItemTeste : public TListaDe<TItemTeste> {
    Q_GADGET
public:
    TColItemTeste() : TListaDe<TItemTeste>(true) {}
};

// A model whose constructor sets defaults and creates an owned object, as
// the branch model does: the DAO and the clone must not depend on them.
class TModeloTeste {
    Q_GADGET
public:
    enum TTipo { tpNenhum, tpPedido, tpNota };
    Q_ENUM(TTipo)
    enum TOpcao { opA = 1, opB = 2, opC = 4 };
    Q_DECLARE_FLAGS(TOpcoes, TOpcao)
    Q_FLAG(TOpcoes)

private:
    Q_PROPERTY(QString Zeta READ GetZeta WRITE SetZeta)
    Q_PROPERTY(int alfa READ GetAlfa WRITE SetAlfa)
    Q_PROPERTY(double Beta READ GetBeta WRITE SetBeta)
    Q_PROPERTY(QDateTime Data READ GetData WRITE SetData)
    Q_PROPERTY(bool Ativo READ GetAtivo WRITE SetAtivo)
    Q_PROPERTY(TTipo Tipo READ GetTipo WRITE SetTipo)
    Q_PROPERTY(TOpcoes Opcoes READ GetOpcoes WRITE SetOpcoes)
    Q_PROPERTY(QString Versao READ GetVersao)
    Q_PROPERTY(TItemTeste* Item READ GetItem WRITE SetItem)

public:
    TModeloTeste() : alfa(99), item(new TItemTeste) { ++construidos; }
    TModeloTeste(const TModeloTeste&) = delete;
    ~TModeloTeste() { delete item; }

    QString GetZeta() const { return zeta; }
    void SetZeta(const QString& v) { zeta = v; }
    int GetAlfa() const { return alfa; }
    void SetAlfa(int v) { alfa = v; }
    double GetBeta() const { return beta; }
    void SetBeta(double v) { beta = v; }
    QDateTime GetData() const { return data; }
    void SetData(const QDateTime& v) { data = v; }
    bool GetAtivo() const { return ativo; }
    void SetAtivo(bool v) { ativo = v; }
    TTipo GetTipo() const { return tipo; }
    void SetTipo(TTipo v) { tipo = v; }
    TOpcoes GetOpcoes() const { return opcoes; }
    void SetOpcoes(TOpcoes v) { opcoes = v; }
    QString GetVersao() const { return QStringLiteral("1.0"); }
    // The model owns its item: a new one replaces (and frees) the old one.
    TItemTeste* GetItem() const { return item; }
    void SetItem(TItemTeste* v)
    {
        if (v != item)
            delete item;
        item = v;
    }

    QString zeta;
    int alfa;
    double beta = 0;
    QDateTime data;
    bool ativo = false;
    TTipo tipo = tpNenhum;
    TOpcoes opcoes;
    TItemTeste* item;
    static inline int construidos = 0;
};

// A plain class: no type information for the property routines.
struct TSemTipo {
    int valor = 0;
};

std::unique_ptr<TModeloTeste> modeloPreenchido()
{
    auto m = std::make_unique<TModeloTeste>();
    m->zeta = QStringLiteral("z");
    m->alfa = 7;
    m->beta = 1.25;
    m->data = QDateTime(QDate(2024, 3, 15), QTime(10, 30));
    m->ativo = true;
    m->tipo = TModeloTeste::tpNota;
    m->opcoes = TModeloTeste::TOpcoes(TModeloTeste::opA) | TModeloTeste::opC;
    m->item->codprod = QStringLiteral("000015");
    m->item->quantidade = 3;
    return m;
}

TEST(ReflexaoModelos, ListaAsPropriedadesEmOrdemAlfabeticaSemCaixa)
{
    TModeloTeste m;
    EXPECT_THAT(TFuncoes::ListarPropriedades(&m),
                ElementsAre("alfa", "Ativo", "Beta", "Data", "Item", "Opcoes", "Tipo", "Versao", "Zeta"));
    EXPECT_TRUE(TFuncoes::ListarPropriedades(static_cast<TModeloTeste*>(nullptr)).isEmpty());
    TSemTipo semTipo;
    EXPECT_TRUE(TFuncoes::ListarPropriedades(&semTipo).isEmpty());
}

TEST(ReflexaoModelos, LePropriedadesPeloTipoQueODaoGrava)
{
    const auto m = modeloPreenchido();
    QVariant v;
    TFuncoes::LerPropriedade(m.get(), QStringLiteral("DATA"), v);
    EXPECT_EQ(v.typeId(), QMetaType::QDateTime);
    EXPECT_EQ(v.toDateTime(), QDateTime(QDate(2024, 3, 15), QTime(10, 30)));
    TFuncoes::LerPropriedade(m.get(), QStringLiteral("Ativo"), v);
    EXPECT_EQ(v.typeId(), QMetaType::Bool);
    EXPECT_TRUE(v.toBool());
    TFuncoes::LerPropriedade(m.get(), QStringLiteral("tipo"), v);
    EXPECT_EQ(v.typeId(), QMetaType::Int);
    EXPECT_EQ(v.toInt(), 2);
    TFuncoes::LerPropriedade(m.get(), QStringLiteral("Opcoes"), v);
    EXPECT_EQ(v.toString(), QStringLiteral("opA|opC"));
    TFuncoes::LerPropriedade(m.get(), QStringLiteral("Beta"), v);
    EXPECT_EQ(v.toDouble(), 1.25);

    m->item->situacao = situacoesTeste::stFechado;
    TFuncoes::LerPropriedade(m->item, QStringLiteral("Situacao"), v);
    EXPECT_EQ(v.typeId(), QMetaType::Int);
    EXPECT_EQ(v.toInt(), 1);

    TFuncoes::LerPropriedade(static_cast<TModeloTeste*>(nullptr), QStringLiteral("Beta"), v);
    EXPECT_TRUE(v.isNull());
    EXPECT_EQ(falha([&] { TFuncoes::LerPropriedade(m.get(), QStringLiteral("NaoExiste"), v); }),
              QStringLiteral("A propriedade NaoExiste não existe em TModeloTeste."));
}

TEST(ReflexaoModelos, AtribuiConvertendoEIgnoraOQueNaoCabe)
{
    TModeloTeste m;
    TFuncoes::AtribuirPropriedade(&m, QStringLiteral("ALFA"), QStringLiteral("12"));
    EXPECT_EQ(m.alfa, 12);
    TFuncoes::AtribuirPropriedade(&m, QStringLiteral("alfa"), QStringLiteral("doze"));
    EXPECT_EQ(m.alfa, 12);
    TFuncoes::AtribuirPropriedade(&m, QStringLiteral("Tipo"), 1);
    EXPECT_EQ(m.tipo, TModeloTeste::tpPedido);
    TFuncoes::AtribuirPropriedade(&m, QStringLiteral("Opcoes"), QStringLiteral("opB|opC"));
    EXPECT_EQ(m.opcoes, TModeloTeste::TOpcoes(TModeloTeste::opB) | TModeloTeste::opC);
    TFuncoes::AtribuirPropriedade(m.item, QStringLiteral("Situacao"), 1);
    EXPECT_EQ(m.item->situacao, situacoesTeste::stFechado);
    TFuncoes::AtribuirPropriedade(m.item, QStringLiteral("Situacao"), QStringLiteral("stAberto"));
    EXPECT_EQ(m.item->situacao, situacoesTeste::stAberto);
    TFuncoes::AtribuirPropriedade(&m, QStringLiteral("Ativo"), 1);
    EXPECT_TRUE(m.ativo);
    TFuncoes::AtribuirPropriedade(&m, QStringLiteral("Data"), QDate(2024, 1, 31));
    EXPECT_EQ(m.data, QDateTime(QDate(2024, 1, 31), QTime(0, 0)));
    TFuncoes::AtribuirPropriedade(&m, QStringLiteral("Zeta"), QStringLiteral("x"));
    TFuncoes::AtribuirPropriedade(&m, QStringLiteral("Zeta"), QVariant());
    EXPECT_TRUE(m.zeta.isEmpty());
    // Read-only and unknown properties, and nil, are left alone without a failure.
    TFuncoes::AtribuirPropriedade(&m, QStringLiteral("Versao"), QStringLiteral("2.0"));
    TFuncoes::AtribuirPropriedade(&m, QStringLiteral("NaoExiste"), 1);
    TFuncoes::AtribuirPropriedade(static_cast<TModeloTeste*>(nullptr), QStringLiteral("alfa"), 1);
}

TEST(ReflexaoModelos, ComparaObjetosListasENulos)
{
    const auto a = modeloPreenchido();
    const auto b = modeloPreenchido();
    TModeloTeste* nulo = nullptr;
    EXPECT_TRUE(TFuncoes::CompararObjetos(nulo, nulo));
    EXPECT_TRUE(TFuncoes::CompararObjetos(a.get(), a.get()));
    EXPECT_FALSE(TFuncoes::CompararObjetos(a.get(), nulo));
    EXPECT_FALSE(TFuncoes::CompararObjetos(nulo, a.get()));
    EXPECT_TRUE(TFuncoes::CompararObjetos(a.get(), b.get()));

    b->tipo = TModeloTeste::tpPedido;
    EXPECT_FALSE(TFuncoes::CompararObjetos(a.get(), b.get()));
    b->tipo = a->tipo;
    b->item->quantidade = 4;  // the nested object decides too
    EXPECT_FALSE(TFuncoes::CompararObjetos(a.get(), b.get()));
    b->SetItem(nullptr);
    EXPECT_FALSE(TFuncoes::CompararObjetos(a.get(), b.get()));

    TItemTeste item;
    EXPECT_FALSE(TFuncoes::CompararObjetos(a.get(), &item));  // different classes

    TColItemTeste vazia1, vazia2, l1, l2;
    EXPECT_FALSE(TFuncoes::CompararObjetos(&vazia1, &vazia2));
    for (TColItemTeste* l : {&l1, &l2}) {
        l->Adicionar(new TItemTeste{QStringLiteral("000001"), 1, situacoesTeste::stAberto});
        l->Adicionar(new TItemTeste{QStringLiteral("000002"), 2, situacoesTeste::stFechado});
    }
    EXPECT_TRUE(TFuncoes::CompararObjetos(&l1, &l2));
    l2.GetItem(1)->situacao = situacoesTeste::stAberto;
    EXPECT_FALSE(TFuncoes::CompararObjetos(&l1, &l2));
    l2.GetItem(1)->situacao = situacoesTeste::stFechado;
    l2.GetItem(1)->quantidade = 5;
    EXPECT_FALSE(TFuncoes::CompararObjetos(&l1, &l2));
    l2.Remover(1);
    EXPECT_FALSE(TFuncoes::CompararObjetos(&l1, &l2));
}

TEST(ReflexaoModelos, ClonaEmProfundidadeSemOsPadroesDoConstrutor)
{
    const auto origem = modeloPreenchido();
    const std::unique_ptr<TModeloTeste> clone = TFuncoes::ClonarObjeto(origem.get());
    ASSERT_NE(clone, nullptr);
    EXPECT_NE(clone.get(), origem.get());
    EXPECT_TRUE(TFuncoes::CompararObjetos(origem.get(), clone.get()));
    ASSERT_NE(clone->item, nullptr);
    EXPECT_NE(clone->item, origem->item);

    // The object the constructor creates does not survive in the clone of
    // a model whose object is nil.
    origem->SetItem(nullptr);
    const auto semItem = TFuncoes::ClonarObjeto(origem.get());
    EXPECT_EQ(semItem->item, nullptr);
    EXPECT_TRUE(TFuncoes::CompararObjetos(origem.get(), semItem.get()));

    EXPECT_EQ(TFuncoes::ClonarObjeto(static_cast<TModeloTeste*>(nullptr)), nullptr);
    TSemTipo semTipo;
    EXPECT_TRUE(TFuncoes::ClonarObjeto(TObjetoRtti(&semTipo)).Nulo());
}

TEST(ReflexaoModelos, ObjetoVazioTemTudoZeradoComoODaoOConstroi)
{
    TObjetoRtti vazio = objetoRtti::criarVazio(&TModeloTeste::staticMetaObject);
    ASSERT_FALSE(vazio.Nulo());
    auto* m = static_cast<TModeloTeste*>(vazio.Endereco());
    EXPECT_EQ(m->alfa, 0);
    EXPECT_EQ(m->item, nullptr);
    EXPECT_EQ(m->tipo, TModeloTeste::tpNenhum);
    EXPECT_TRUE(m->data.isNull());
    objetoRtti::liberar(vazio);
    EXPECT_TRUE(vazio.Nulo());
}

TEST(ReflexaoModelos, ClonaListasItemAItem)
{
    TColItemTeste lista;
    lista.Adicionar(new TItemTeste{QStringLiteral("000001"), 1});
    lista.Adicionar(new TItemTeste{QStringLiteral("000002"), 2.5, situacoesTeste::stFechado});
    const auto clone = TFuncoes::ClonarObjeto(&lista);
    ASSERT_EQ(clone->Count(), 2);
    EXPECT_NE(clone->GetItem(0), lista.GetItem(0));
    EXPECT_EQ(clone->GetItem(1)->codprod, QStringLiteral("000002"));
    EXPECT_EQ(clone->GetItem(1)->quantidade, 2.5);
    EXPECT_EQ(clone->GetItem(1)->situacao, situacoesTeste::stFechado);
    EXPECT_TRUE(TFuncoes::CompararObjetos(&lista, clone.get()));
}

}  // namespace

#include "funcoes_objetos_test.moc"
