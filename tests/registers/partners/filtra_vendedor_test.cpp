// The route filter of the seller list without its window, on a real
// database: the routes by name, the code padded and checked, the lookup
// following the code, and the three results (a route, every seller,
// cancelled).
#include "registers/partners/controles_filtra_vendedor.h"
#include "registers/partners/filtra_vendedor.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/visao_controles_falsa.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_partners_filtra_vendedor_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace Qt::Literals::StringLiterals;

namespace {

// Stands in for the window: the routes, the chosen key and the counters are public, so a test can
// both set what the user chose and read what the engine asked for.
class VisaoFiltraVendedorFalsa : public VisaoControlesFalsa<IVisaoFiltraVendedor> {
public:
    VisaoFiltraVendedorFalsa() : VisaoControlesFalsa(controlesFiltraVendedor::Nomes) {}
    void DefinirRotas(const QList<QPair<QString, QString>>& Rotas) override { rotas = Rotas; }
    QString ChaveRota() const override { return chave; }
    // The key is cleared before the search, as a lookup list would show nothing for an unknown
    // code. With routes 00001 and 00003, asking for 00009 leaves the key empty.
    void DefinirChaveRota(const QString& CodRota) override
    {
        chave.clear();
        for (const auto& r : rotas)
            if (r.first == CodRota)
                chave = CodRota;
    }
    void AbrirListaRotas() override { ++listasAbertas; }
    void FocarProximo() override { ++proximos; }
    void Fechar() override { fechada = true; }

    QList<QPair<QString, QString>> rotas;
    QString chave;
    int listasAbertas = 0;
    int proximos = 0;
    bool fechada = false;
};

class FiltraVendedor : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        banco.executar(u"INSERT INTO ROTAS (CODROTA, NOMEROTA) VALUES ('00003', 'ZONA NORTE')"_s);
        banco.executar(u"INSERT INTO ROTAS (CODROTA, NOMEROTA) VALUES ('00001', 'CENTRO')"_s);
        // The rows go in before the engine is created, because the tests expect the route list to
        // be filled as soon as SetUp ends.
        motor = std::make_unique<TFiltraVendedor>(visao, cn.get());
        motor->FormCreate();
    }
    VisaoFiltraVendedorFalsa visao;
    DialogosRoteirizados dialogos;
    std::unique_ptr<TFiltraVendedor> motor;
};

TEST_F(FiltraVendedor, AsRotasVemPeloNomeEOLookupSegueOCodigo)
{
    // SetUp inserts ZONA NORTE first, so this order cannot come from the order of insertion.
    EXPECT_THAT(visao.rotas, ElementsAre(qMakePair(u"00001"_s, u"CENTRO"_s), qMakePair(u"00003"_s, u"ZONA NORTE"_s)));
    visao.DefinirTexto(u"CodRota"_s, u"00003"_s);
    motor->CodRotaChange();
    EXPECT_EQ(visao.chave, u"00003"_s);
    // The key is set directly on the double, as a choice in the list would do, and the click has
    // to carry it back to the code field.
    visao.chave = u"00001"_s;
    motor->MostraRotaClick();
    EXPECT_EQ(visao.Texto(u"CodRota"_s), u"00001"_s);
    // The list drops down only when entered with Enter and no code.
    motor->MostraRotaEnter(13);
    EXPECT_EQ(visao.listasAbertas, 0);
    visao.DefinirTexto(u"CodRota"_s, QString());
    motor->MostraRotaEnter(9);
    // Key 9 (Tab) has just been tried with the field empty and must not count, so one opening in
    // total belongs to key 13 (Enter).
    motor->MostraRotaEnter(13);
    EXPECT_EQ(visao.listasAbertas, 1);
    // Three ways of closing the list give a single advance, so closing it is not enough by itself
    // to move the focus.
    motor->MostraRotaCloseUp(13);
    motor->MostraRotaCloseUp(27);
    motor->MostraRotaCloseUp(0);
    EXPECT_EQ(visao.proximos, 1);
}

TEST_F(FiltraVendedor, OkDaORotaTodosOuFicaAbertoECancelarCancela)
{
    struct Caso {
        const char* digitado;
        bool fecha;
        const char* resultado;
        const char* mensagem;
    };
    // "3" is padded to 00003 and found, an empty code means every seller and gives an empty
    // filter, and "7" becomes a code with no route, so the window stays open.
    const Caso casos[] = {
        {"3", true, "00003", nullptr},
        {"", true, "", nullptr},
        {"7", false, "", "Rota não cadastrada !"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        // The cases share one window and one engine. Without this reset the closed flag left by
        // "3" would still be set when "7" expects the window to stay open.
        dialogos.limpar();
        visao.fechada = false;
        visao.foco.clear();
        visao.DefinirTexto(u"CodRota"_s, QString::fromUtf8(c.digitado));
        motor->BtOkClick();
        EXPECT_EQ(visao.fechada, c.fecha);
        EXPECT_EQ(motor->RotaFiltro(), QString::fromUtf8(c.resultado));
        // A refused code is erased and the focus goes back to its field, so the user can type
        // again at once.
        if (c.mensagem) {
            EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(c.mensagem)));
            EXPECT_EQ(visao.Texto(u"CodRota"_s), QString());
            EXPECT_EQ(visao.foco, u"CodRota"_s);
        } else {
            EXPECT_THAT(dialogos.textos(), IsEmpty());
        }
    }
    // The last case left the window open, so the closed flag checked below can only come from this
    // click. The result is a marker of its own, since an empty filter already means every seller.
    motor->BtCancelarClick();
    EXPECT_EQ(motor->RotaFiltro(), TFiltraVendedor::Cancela);
    EXPECT_TRUE(visao.fechada);
}

TEST_F(FiltraVendedor, OCodigoSoSeConfereAoSairComEnter)
{
    // No route has this code. Leaving with key 9 keeps the text as typed, without padding or
    // message; only the exit with 13 checks it.
    visao.DefinirTexto(u"CodRota"_s, u"9"_s);
    motor->CodRotaExit(9);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(visao.Texto(u"CodRota"_s), u"9"_s);
    motor->CodRotaExit(13);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Rota não cadastrada !"_s));
    // A disabled box passes as it is.
    dialogos.limpar();
    visao.DefinirTexto(u"CodRota"_s, u"9"_s);
    visao.Habilitar(u"CodRota"_s, false);
    EXPECT_TRUE(motor->CodRotaExit2());
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

}  // namespace

}  // namespace teste_registers_partners_filtra_vendedor_test
