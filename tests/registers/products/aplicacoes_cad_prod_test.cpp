// The page "Aplicações" of the product register through the fake view, on a
// real database: the list with the product's ticks, the search, the
// ticking keys and the rewrite of the product's applications.
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "registers/products/aplicacoes_cad_prod.h"
#include "registers/products/estado_cad_prod.h"
#include "porta_cad_prod_falsa.h"
#include "support/banco_teste.h"
#include "visao_cad_prod_falsa.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_products_aplicacoes_cad_prod_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;

namespace {

// Runs the applications page on six applications and two products. Product 000010 starts with
// BOMBA and FILTRO AR, and product 000020 with FILTRO OLEO. Tests call the page's handlers
// directly, read the ticks from the fake grid and check saved rows in the database.
class AplicacoesCadProd : public TesteComBanco {
protected:
    void SetUp() override
    {
        // The names are chosen for the searches: one has an apostrophe, doubled for SQL, one has
        // "FIL" only in the middle, and one starts with two blanks.
        for (const char* a : {"('000001', 'FILTRO OLEO')", "('000002', 'BOMBA')", "('000003', 'FILTRO AR')",
                              "('000004', 'JUNTA D''AGUA')", "('000005', 'CORREIA FILTRADA')",
                              "('000006', '  FILTRO CABINE')"})
            banco.executar(u"INSERT INTO APLICACOES (CODAPLIC, APLICACAO) VALUES "_s + QLatin1String(a));
        for (const char* pa : {"('000010', '000002')", "('000010', '000003')", "('000020', '000001')"})
            banco.executar(u"INSERT INTO PRODAPLIC (CODPROD, CODAPLIC) VALUES "_s + QLatin1String(pa));
        v.DefinirTexto(u"CodProd"_s, u"000010"_s);
        v.DefinirIndice(u"rgpOpcaoPesq"_s, 0);
    }

    // The grid as "text:tick" per row.
    QStringList grade() const
    {
        // Names are trimmed for comparison, so the leading blanks of FILTRO CABINE show only in
        // its position in the list.
        QStringList r;
        for (const TLinhaGradeCadProd& l : v.Linhas(u"dbgAplicacoes"_s))
            r << l.value(u"APLICACAO"_s).trimmed() + u":"_s + l.value(u"CHECKED"_s);
        return r;
    }
    void buscar(const QString& Texto, int Opcao)
    {
        // The option and the text are both set before the handler runs, because the handler takes
        // no arguments and must find the new search on the screen.
        v.DefinirIndice(u"rgpOpcaoPesq"_s, Opcao);
        v.DefinirTexto(u"edtBuscaAplic"_s, Texto);
        aplicacoes.edtBuscaAplicChange();
    }
    QStringList gravadas(const QString& CodProd) const
    {
        QStringList r;
        // A separate connection sees only committed rows, so the result proves that the save's
        // transaction finished.
        auto cn = banco.novaConexao();
        for (const QVariant& c : db::ValoresColuna(
                 cn.get(), u"SELECT CODAPLIC FROM PRODAPLIC WHERE CODPROD = :P ORDER BY CODAPLIC"_s, {{u"P"_s, CodProd}}))
            r << c.toString();
        return r;
    }

    VisaoCadProdFalsa v;
    TEstadoCadProd estado;
    PortaComplementosCadProdFalsa porta;
    // Members are built in declaration order: contexto needs v and estado, and aplicacoes needs
    // contexto and porta, so these lines cannot be reordered freely.
    TContextoCadProd contexto{v, estado, TConexao::getInstancia()->GetConexao()};
    TAplicacoesCadProd aplicacoes{contexto, porta};
};

TEST_F(AplicacoesCadProd, MostraTodasAsAplicacoesComAsDoProdutoMarcadas)
{
    aplicacoes.TabAplicShow();

    EXPECT_TRUE(v.Visivel(u"TabAplic"_s));
    // FILTRO CABINE comes before BOMBA because its stored name begins with blanks, which sort
    // ahead of letters.
    EXPECT_THAT(grade(), ElementsAre(u"FILTRO CABINE:N"_s, u"BOMBA:S"_s, u"CORREIA FILTRADA:N"_s, u"FILTRO AR:S"_s,
                                     u"FILTRO OLEO:N"_s, u"JUNTA D'AGUA:N"_s));
}

TEST_F(AplicacoesCadProd, PesquisaIniciandoOuContendo)
{
    struct Caso {
        QString texto;
        int opcao;
        QStringList esperadas;
    };
    // Option 0 matches the start of the name, ignoring leading blanks, and option 1 matches
    // anywhere. "FIL" therefore gives three rows with 0 and four with 1, where CORREIA FILTRADA
    // joins them. The apostrophe in "D'A" must be searched as ordinary text, and an empty text
    // brings back the full list.
    const QList<Caso> casos = {
        {u"FIL"_s, 0, {u"FILTRO CABINE:N"_s, u"FILTRO AR:S"_s, u"FILTRO OLEO:N"_s}},
        {u"FIL"_s, 1, {u"FILTRO CABINE:N"_s, u"CORREIA FILTRADA:N"_s, u"FILTRO AR:S"_s, u"FILTRO OLEO:N"_s}},
        {u"D'A"_s, 1, {u"JUNTA D'AGUA:N"_s}},
        {u"D'A"_s, 0, {}},
        {QString(), 0, {u"FILTRO CABINE:N"_s, u"BOMBA:S"_s, u"CORREIA FILTRADA:N"_s, u"FILTRO AR:S"_s,
                        u"FILTRO OLEO:N"_s, u"JUNTA D'AGUA:N"_s}},
    };
    aplicacoes.TabAplicShow();
    for (const Caso& c : casos) {
        buscar(c.texto, c.opcao);
        EXPECT_EQ(grade(), c.esperadas) << c.texto.toStdString() << " opção " << c.opcao;
    }
    EXPECT_FALSE(porta.cursores.isEmpty());
    // The last cursor request must be false, so the busy cursor does not stay on after a search.
    EXPECT_FALSE(porta.cursores.last());
}

TEST_F(AplicacoesCadProd, EspacoMarcaEDesceTabECtrlDeleteNaoFazemNada)
{
    aplicacoes.TabAplicShow();
    v.DefinirLinhaAtual(u"dbgAplicacoes"_s, 1);  // BOMBA

    // Space unticks BOMBA and moves from row 1 to row 2.
    EXPECT_TRUE(aplicacoes.dbgAplicacoesKeyDown(Qt::Key_Space, Qt::NoModifier));
    EXPECT_EQ(v.LinhaAtual(u"dbgAplicacoes"_s), 2);
    // Tab and Ctrl+Delete return true, so they count as handled, yet change no tick or row. Delete
    // alone returns false.
    EXPECT_TRUE(aplicacoes.dbgAplicacoesKeyDown(Qt::Key_Tab, Qt::NoModifier));
    EXPECT_TRUE(aplicacoes.dbgAplicacoesKeyDown(Qt::Key_Delete, Qt::ControlModifier));
    EXPECT_FALSE(aplicacoes.dbgAplicacoesKeyDown(Qt::Key_Delete, Qt::NoModifier));
    // A click with an empty column name toggles the current row, so CORREIA FILTRADA becomes
    // ticked. The next click, on APLICACAO, must not toggle it back.
    aplicacoes.dbgAplicacoesCellClick(QString());  // CORREIA FILTRADA
    aplicacoes.dbgAplicacoesCellClick(u"APLICACAO"_s);
    EXPECT_EQ(v.LinhaAtual(u"dbgAplicacoes"_s), 2);
    // Row 5 is the last one: Return is handled there but neither moves past the end nor ticks
    // JUNTA D'AGUA.
    v.DefinirLinhaAtual(u"dbgAplicacoes"_s, 5);
    EXPECT_TRUE(aplicacoes.dbgAplicacoesKeyDown(Qt::Key_Return, Qt::NoModifier));
    EXPECT_EQ(v.LinhaAtual(u"dbgAplicacoes"_s), 5);

    EXPECT_THAT(grade(), ElementsAre(u"FILTRO CABINE:N"_s, u"BOMBA:N"_s, u"CORREIA FILTRADA:S"_s, u"FILTRO AR:S"_s,
                                     u"FILTRO OLEO:N"_s, u"JUNTA D'AGUA:N"_s));
}

TEST_F(AplicacoesCadProd, ListaSoRelidaQuandoOCodigoMuda)
{
    aplicacoes.TabAplicShow();
    v.DefinirLinhaAtual(u"dbgAplicacoes"_s, 0);
    aplicacoes.PMarcaAplicacao();
    // The code is still 000010, so showing the page again must keep the unsaved tick on row 0.
    aplicacoes.TabAplicShow();
    EXPECT_EQ(grade().first(), u"FILTRO CABINE:S"_s);

    v.DefinirTexto(u"CodProd"_s, u"000020"_s);
    // Changing the product code makes the next TabAplicShow read again: the unsaved tick
    // disappears and only FILTRO OLEO, from product 000020, is ticked.
    aplicacoes.CodProdChange();
    aplicacoes.TabAplicShow();
    EXPECT_THAT(grade(), ElementsAre(u"FILTRO CABINE:N"_s, u"BOMBA:N"_s, u"CORREIA FILTRADA:N"_s, u"FILTRO AR:N"_s,
                                     u"FILTRO OLEO:S"_s, u"JUNTA D'AGUA:N"_s));
}

TEST_F(AplicacoesCadProd, GravaSoAsMarcadasTambemAsQueAPesquisaEsconde)
{
    aplicacoes.TabAplicShow();
    buscar(u"OLEO"_s, 1);
    // The search left FILTRO OLEO as the only row, so Space ticks it without choosing a row first.
    aplicacoes.dbgAplicacoesKeyDown(Qt::Key_Space, Qt::NoModifier);  // FILTRO OLEO
    buscar(u"BOMBA"_s, 0);
    aplicacoes.PMarcaAplicacao();  // BOMBA off

    TSQLConnection* cn = contexto.Conexao;
    cn->ExecutarEmTransacao([&] { aplicacoes.PGravaListaAplic(cn, u"000010"_s); });

    // The product began with 000002 and 000003; ticking 000001 and unticking 000002 leaves 000001
    // and 000003. FILTRO AR was hidden by both searches and must still be saved.
    EXPECT_THAT(gravadas(u"000010"_s), ElementsAre(u"000001"_s, u"000003"_s));
    EXPECT_THAT(gravadas(u"000020"_s), ElementsAre(u"000001"_s));
    // Saving keeps the search in place: the grid still shows only BOMBA, on row 0 and enabled.
    EXPECT_EQ(grade(), QStringList{u"BOMBA:N"_s});
    EXPECT_EQ(v.LinhaAtual(u"dbgAplicacoes"_s), 0);
    EXPECT_TRUE(v.Habilitado(u"dbgAplicacoes"_s));
}

}  // namespace

}  // namespace teste_registers_products_aplicacoes_cad_prod_test
