// The commission-per-goal register without its window, on a real database:
// one default table and one table per month for a seller, the month and the
// default box checked, the goals of a table added and checked, an alteration
// rewriting only its own table's goals, deletion, search, and a failed save.
#include "core/db/sql_direto.h"
#include "registers/partners/cad_com_meta.h"
#include "registers/partners/controles_cad_com_meta.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/visao_controles_falsa.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_partners_cad_com_meta_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace Qt::Literals::StringLiterals;

namespace {

// A window made of plain members: the engine writes its output into them, and a test plays the
// user by setting them and then calling the engine's handler for that event. Setting a member
// alone tells the engine nothing, so each simulated action needs both steps, in that order.
class VisaoCadComMetaFalsa : public VisaoControlesFalsa<IVisaoCadComMeta> {
public:
    VisaoCadComMetaFalsa() : VisaoControlesFalsa(controlesCadComMeta::Nomes) {}
    // The comma runs the name check first and then returns the number; a control never given a
    // number reads as 0.
    double Numero(const QString& Controle) const override { return Confere(Controle), numeros.value(Controle); }
    void DefinirNumero(const QString& Controle, double Valor) override
    {
        Confere(Controle);
        numeros[Controle] = Valor;
    }
    QString Status() const override { return status; }
    void DefinirStatus(const QString& Texto) override { status = Texto; }
    void DefinirMetas(const QList<QPair<QString, QString>>& Metas) override { metas = Metas; }
    QString ChaveMeta() const override { return chaveMeta; }
    // Behaves like a lookup: a code is kept as the key only when it is among the goals last given
    // to DefinirMetas, otherwise the key ends up empty. With goals 1 to 4 loaded, "2" stays and
    // "77" leaves nothing selected.
    void DefinirChaveMeta(const QString& CodMeta) override
    {
        chaveMeta.clear();
        for (const auto& m : metas)
            if (m.first == CodMeta)
                chaveMeta = CodMeta;
    }
    void AbrirListaMetas() override { ++listasAbertas; }
    void DefinirComissoes(const QList<QStringList>& Linhas) override { comissoes = Linhas; }
    int LinhaComissao() const override { return linhaComissao; }
    void DefinirPesquisa(const QList<QStringList>& Linhas) override { pesquisa = Linhas; }
    int LinhaPesquisa() const override { return linhaPesquisa; }
    void MostrarPesquisa(bool Sim) override { pesquisaVisivel = Sim; }
    bool PesquisaVisivel() const override { return pesquisaVisivel; }
    void AbrirCadastroMetas() override
    {
        // Calling an empty std::function throws, so a test that sets no hook gets a call that does
        // nothing.
        if (cadastroMetas)
            cadastroMetas();
    }
    void Fechar() override { fechada = true; }

    QHash<QString, double> numeros;
    QString status;
    // Pairs of goal code and formatted maximum value, in the order the engine gave them.
    QList<QPair<QString, QString>> metas;
    QString chaveMeta;
    int listasAbertas = 0;
    QList<QStringList> comissoes;
    int linhaComissao = 0;
    QList<QStringList> pesquisa;
    int linhaPesquisa = 0;
    bool pesquisaVisivel = false;
    std::function<void()> cadastroMetas;
    bool fechada = false;
};

// Drives the engine against the test database for seller 0001. The engine is declared last and so
// destroyed first, before the screen it was built on and the scripted dialogs.
class CadComMeta : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        // Goal 4 has the lowest maximum on purpose: ordered by value the goals run 4, 1, 2, 3, so
        // a list sorted by code by mistake would show.
        for (const auto& [codigo, valor] : {std::pair{1, 1000}, {2, 2000}, {3, 3000}, {4, 500}})
            banco.executar(u"INSERT INTO META (CODMETA, VALORMAX) VALUES (%1, %2)"_s.arg(codigo).arg(valor));
        // Needs the base SetUp for the connection, and the goals already inserted, because Executa
        // brings them to the screen.
        motor = std::make_unique<TCadComMeta>(visao, cn.get());
        motor->Executa({u"0001"_s, u"ANA"_s});
    }
    // Writes a table straight to the database, past the engine's checks. An empty Validade makes
    // the default table (NULL date, PADRAO 1); a date in yyyy-MM-dd form makes a monthly one
    // (PADRAO 0). Codes count per seller, so two sellers may both have code 1.
    void tabela(const QString& Vendedor, int Codigo, const QString& Validade, const QList<std::pair<int, double>>& Metas)
    {
        banco.executar(u"INSERT INTO METAVENDEDOR (CODIGOCOMISSAO, CODVENDEDOR, DATAVALIDADE, PADRAO) "
                       "VALUES (%1, '%2', %3, %4)"_s.arg(Codigo)
                           .arg(Vendedor)
                           .arg(Validade.isEmpty() ? u"NULL"_s : u"'"_s + Validade + u"'"_s)
                           .arg(Validade.isEmpty() ? 1 : 0));
        for (const auto& [meta, comissao] : Metas)
            banco.executar(u"INSERT INTO METACOMISSAO (CODIGOCOMISSAO, CODVENDEDOR, CODMETA, COMISSAO) "
                           "VALUES (%1, '%2', %3, %4)"_s.arg(Codigo).arg(Vendedor).arg(meta).arg(comissao));
    }
    // "code date default" of the seller's tables, by code.
    QStringList tabelas(const QString& Vendedor)
    {
        // A default table has a NULL date, which formats as empty text, so its entry has two
        // spaces in a row: "1  1". A monthly one reads "2 01/03/2024 0".
        QStringList r;
        for (const QVariantHash& l :
             db::TodasLinhas(cn.get(), u"SELECT * FROM METAVENDEDOR WHERE CODVENDEDOR = :V ORDER BY CODIGOCOMISSAO"_s,
                             {{u"V"_s, Vendedor}}))
            r << u"%1 %2 %3"_s.arg(db::TextoDaLinha(l, u"CODIGOCOMISSAO"_s),
                                   l.value(u"DATAVALIDADE"_s).toDate().toString(u"dd/MM/yyyy"_s),
                                   db::TextoDaLinha(l, u"PADRAO"_s));
        return r;
    }
    // "goal=commission" of a table, by goal.
    QStringList comissoes(const QString& Vendedor, int Codigo)
    {
        // Filters by seller and code together, since the code alone may belong to several sellers.
        // Numbers come out in their shortest form: 5 gives "2=5" and 2.5 gives "4=2.5".
        QStringList r;
        for (const QVariantHash& l : db::TodasLinhas(cn.get(),
                                                     u"SELECT CODMETA, COMISSAO FROM METACOMISSAO WHERE CODVENDEDOR = :V "
                                                     "AND CODIGOCOMISSAO = :C ORDER BY CODMETA"_s,
                                                     {{u"V"_s, Vendedor}, {u"C"_s, Codigo}}))
            r << db::TextoDaLinha(l, u"CODMETA"_s) + u"="_s + QString::number(db::RealDaLinha(l, u"COMISSAO"_s));
        return r;
    }
    // Types the month but does not leave the field; the checks made on leaving run only when the
    // test also calls MesValidadeExit, with 13 for Enter.
    void mes(const QString& Texto)
    {
        visao.textos[u"MesValidade"_s] = Texto;
        motor->MesValidadeChange();
    }
    // Follows the user's order: the goal code with its change event, then the commission, then the
    // add button. A refusal shows up only as a dialog, so callers check the dialogs or the list.
    void adicionar(const QString& Meta, double Comissao)
    {
        visao.textos[u"edtMeta"_s] = Meta;
        motor->edtMetaChange();
        visao.numeros[u"Comissao"_s] = Comissao;
        motor->btIncComisClick();
    }
    // Reads the rows last sent to the screen, not the engine's own state, so it also proves that
    // the screen was refreshed.
    QStringList lista() const
    {
        QStringList r;
        for (const QStringList& l : visao.comissoes)
            r << l.join(u" | "_s);
        return r;
    }

    VisaoCadComMetaFalsa visao;
    DialogosRoteirizados dialogos;
    std::unique_ptr<TCadComMeta> motor;
};

}  // namespace

TEST_F(CadComMeta, InclusaoDaPadraoEDeUmMesESegundasRecusadas)
{
    EXPECT_EQ(visao.textos.value(u"lblNomeVend"_s), u"Vendedor: 0001 - ANA"_s);
    EXPECT_EQ(visao.metas.size(), 4);
    EXPECT_EQ(visao.metas.front(), qMakePair(u"4"_s, u"500,00"_s)) << "the goals by maximum value";
    // The same month that seller 0001 saves below: the save passing shows that the duplicate check
    // looks at one seller only.
    tabela(u"0002"_s, 1, u"2024-03-01"_s, {{1, 9}});

    motor->BtIncClick();
    EXPECT_EQ(visao.status, u"Inclusão"_s);
    EXPECT_EQ(visao.foco, u"MesValidade"_s);
    EXPECT_EQ(visao.textos.value(u"chbComisPadrao"_s), u"S"_s);
    adicionar(u"2"_s, 5);
    adicionar(u"4"_s, 2.5);
    // Added as 2 then 4 but shown by maximum value, 500 before 2000. The database check below
    // reads by goal code, hence the opposite order there.
    EXPECT_THAT(lista(), ElementsAre(u"4 - 500,00 | 2,50"_s, u"2 - 2000,00 | 5,00"_s));
    motor->BtOkClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Cadastro realizado com sucesso."_s));
    EXPECT_EQ(motor->Modo(), QString());
    EXPECT_THAT(visao.comissoes, IsEmpty());
    // The first code for this seller is 1, although seller 0002 already has a table with code 1.
    EXPECT_THAT(tabelas(u"0001"_s), ElementsAre(u"1  1"_s));
    EXPECT_THAT(comissoes(u"0001"_s, 1), ElementsAre(u"2=5"_s, u"4=2.5"_s));

    // A second default table.
    dialogos.limpar();
    motor->BtIncClick();
    adicionar(u"1"_s, 1);
    // The refusal keeps the inclusion open with goal 1 listed; the next block relies on this and
    // saves without pressing BtInc again.
    motor->BtOkClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Já existe uma comissão padrão cadastrada."_s));
    EXPECT_EQ(visao.foco, u"chbComisPadrao"_s);

    // A month, with Enter: the box unticked, then saved with code 2.
    dialogos.limpar();
    visao.textos[u"chbComisPadrao"_s] = u"N"_s;
    // Typed without the leading zero; leaving the field completes it to "03/2024". The database
    // keeps the month as its first day, 01/03/2024.
    mes(u"3/2024"_s);
    motor->MesValidadeExit(13);
    EXPECT_EQ(visao.textos.value(u"MesValidade"_s), u"03/2024"_s);
    motor->BtOkClick();
    EXPECT_THAT(tabelas(u"0001"_s), ElementsAre(u"1  1"_s, u"2 01/03/2024 0"_s));

    // A second table for March, refused as the month is left.
    dialogos.limpar();
    motor->BtIncClick();
    mes(u"03/2024"_s);
    motor->MesValidadeExit(13);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Já existe comissão cadastrada para a validade informada."_s));
    // The refused month is wiped from the field, so it cannot be carried on to the OK button.
    EXPECT_EQ(visao.textos.value(u"MesValidade"_s), QString());
    EXPECT_THAT(tabelas(u"0002"_s), ElementsAre(u"1 01/03/2024 0"_s)) << "another seller's table is untouched";
}

TEST_F(CadComMeta, MesEPadraoConferidosAntesDeTudoNoOk)
{
    struct Caso {
        const char16_t* mes;
        const char16_t* padrao;
        const char16_t* mensagem;
    };
    // The first case is the empty mask of the month field with the default box off, so the table
    // has neither a month nor the default mark. The second has both. A table must have exactly one
    // of the two.
    const Caso casos[] = {
        {u"  /    ", u"N", u"Favor preencher o mês e o ano de validade."},
        {u"04/2024", u"S", u"Comissão padrão não pode ter validade definida."},
    };
    for (const Caso& c : casos) {
        dialogos.limpar();
        motor->BtIncClick();
        mes(QString::fromUtf16(c.mes));
        // Set after the month, so that nothing done by the month's change event can alter the
        // combination under test before OK.
        visao.textos[u"chbComisPadrao"_s] = QString::fromUtf16(c.padrao);
        motor->BtOkClick();  // the list is empty too: this comes first
        EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf16(c.mensagem)));
    }
    // Still in the inclusion begun by the last case above. Both edges of the month range are
    // tried, 13 and 00; each is cleared and the focus returns to the field.
    for (const QString invalido : {u"13/2024"_s, u"00/2024"_s}) {
        dialogos.limpar();
        mes(invalido);
        motor->MesValidadeExit(13);
        EXPECT_THAT(dialogos.textos(), ElementsAre(u"Data de validade inválida."_s)) << invalido.toStdString();
        EXPECT_EQ(visao.textos.value(u"MesValidade"_s), QString());
        EXPECT_EQ(visao.foco, u"MesValidade"_s);
    }
    // A good month with an empty list.
    dialogos.limpar();
    mes(u"04/2024"_s);
    motor->MesValidadeExit(13);
    motor->BtOkClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Comissão deve ter ao menos uma meta cadastrada."_s));
    // None of the refused attempts in this test left a row behind.
    EXPECT_THAT(tabelas(u"0001"_s), IsEmpty());
}

TEST_F(CadComMeta, MetaConferidaAoEntrarNaLista)
{
    motor->BtIncClick();
    struct Caso {
        const char16_t* meta;
        double comissao;
        const char16_t* mensagem;  // empty: added
    };
    // The cases share one list, so their order matters: goal 1 is refused twice for its commission
    // and stays out, enters with 100.004, and only then counts as a duplicate. 100.004 passes
    // because it is 100,00 at two decimals, while 100.01 is over the limit. Zero is allowed.
    const Caso casos[] = {
        {u"", 5, u"Meta não pode ficar em branco."},
        {u"1", 100.01, u"Comissão não pode ser maior que 100%."},
        {u"1", -1, u"Comissão não pode ser menor que zero."},
        {u"1", 100.004, u""},
        {u"1", 3, u"A meta 1 já foi informada para essa comissão."},
        {u"9", 3, u"Código não cadastrado."},
        {u"3", 0, u""},
    };
    for (const Caso& c : casos) {
        dialogos.limpar();
        adicionar(QString::fromUtf16(c.meta), c.comissao);
        const QString esperada = QString::fromUtf16(c.mensagem);
        if (esperada.isEmpty())
            EXPECT_THAT(dialogos.textos(), IsEmpty()) << c.comissao;
        else
            EXPECT_THAT(dialogos.textos(), ElementsAre(esperada)) << c.comissao;
    }
    // Only the two accepted cases left a row, with 100.004 shown as 100,00.
    EXPECT_THAT(lista(), ElementsAre(u"1 - 1000,00 | 100,00"_s, u"3 - 3000,00 | 0,00"_s));
    // After an accepted goal the code is emptied and focused, ready for the next one.
    EXPECT_EQ(visao.textos.value(u"edtMeta"_s), QString());
    EXPECT_EQ(visao.foco, u"edtMeta"_s);

    // The code and the lookup follow each other; an unknown code goes.
    visao.textos[u"edtMeta"_s] = u"2"_s;
    motor->edtMetaChange();
    EXPECT_EQ(visao.chaveMeta, u"2"_s);
    // The other direction: picking in the lookup writes its key back into the code field.
    visao.chaveMeta = u"4"_s;
    motor->MostraMetaClick();
    EXPECT_EQ(visao.textos.value(u"edtMeta"_s), u"4"_s);
    dialogos.limpar();
    visao.textos[u"edtMeta"_s] = u"77"_s;
    motor->edtMetaExit();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Código não cadastrado."_s));

    // Delete on the list, confirmed.
    visao.linhaComissao = 0;
    // Answers are queued before the call that asks, because the dialog is answered inside it. Row
    // 0 is goal 1, the lowest maximum still listed.
    dialogos.responder(true);
    motor->dbgComissaoExcluir();
    EXPECT_THAT(lista(), ElementsAre(u"3 - 3000,00 | 0,00"_s));
}

TEST_F(CadComMeta, AlteracaoReescreveSoAsMetasDaPropriaTabela)
{
    // Both sellers get the same code, month and goals, so a rewrite that filtered by code alone
    // would damage seller 0002 and fail the check below.
    tabela(u"0001"_s, 1, u"2024-05-01"_s, {{1, 1}, {2, 2}, {3, 3}});
    tabela(u"0002"_s, 1, u"2024-05-01"_s, {{1, 7}, {2, 7}, {3, 7}});

    // Consulted by its month, then altered.
    motor->BtConsClick();
    mes(u"05/2024"_s);
    motor->MesValidadeExit(13);
    EXPECT_TRUE(motor->Carregada());
    EXPECT_THAT(lista(), ElementsAre(u"1 - 1000,00 | 1,00"_s, u"2 - 2000,00 | 2,00"_s, u"3 - 3000,00 | 3,00"_s));
    EXPECT_TRUE(visao.Habilitado(u"BtAlt"_s));
    // In consultation the month that found the table is locked; altering is what opens it for
    // change.
    EXPECT_FALSE(visao.Habilitado(u"MesValidade"_s));
    motor->BtAltClick();
    EXPECT_EQ(visao.status, u"Alteração"_s);
    // Rows are positions in the current list, which shrinks at each deletion: row 2 is goal 3,
    // then row 0 is goal 1, then row 0 again is goal 2.
    visao.linhaComissao = 2;
    dialogos.responder(true);
    motor->dbgComissaoExcluir();  // goal 3
    visao.linhaComissao = 0;
    dialogos.responder(true);
    motor->dbgComissaoExcluir();  // goal 1
    visao.linhaComissao = 0;
    dialogos.responder(true);
    motor->dbgComissaoExcluir();  // goal 2, again with a new commission
    // Goal 2 is still in the database at this point; it is accepted because duplicates are sought
    // in the list on screen, not in the saved rows.
    adicionar(u"2"_s, 8.5);
    adicionar(u"4"_s, 4);
    motor->BtOkClick();
    // Only the three deletion questions appear: unlike an inclusion, a saved alteration shows no
    // success message.
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"Confirma exclusão da meta?"_s, u"Confirma exclusão da meta?"_s,
                            u"Confirma exclusão da meta?"_s));
    EXPECT_THAT(comissoes(u"0001"_s, 1), ElementsAre(u"2=8.5"_s, u"4=4"_s));
    EXPECT_THAT(comissoes(u"0002"_s, 1), ElementsAre(u"1=7"_s, u"2=7"_s, u"3=7"_s));
    // The table stays on screen with no mode.
    EXPECT_EQ(motor->Modo(), QString());
    EXPECT_TRUE(motor->Carregada());
    EXPECT_EQ(lista().size(), 2);

    // Moved to a month another table of the seller has: refused.
    tabela(u"0001"_s, 2, u"2024-06-01"_s, {{1, 1}});
    dialogos.limpar();
    // Altering again needs no new consultation, as the saved table is still loaded.
    motor->BtAltClick();
    mes(u"06/2024"_s);
    motor->MesValidadeExit(13);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Já existe comissão cadastrada para a validade informada."_s));
    // Moved to a free month: kept.
    dialogos.limpar();
    mes(u"07/2024"_s);
    motor->MesValidadeExit(13);
    motor->BtOkClick();
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    // The table keeps code 1 and only its date moves; the change does not create a new table.
    EXPECT_THAT(tabelas(u"0001"_s), ElementsAre(u"1 01/07/2024 0"_s, u"2 01/06/2024 0"_s));
}

TEST_F(CadComMeta, AlteracaoSemTabelaNaTelaNaoGrava)
{
    // No table was consulted or picked first, so the engine has nothing loaded to alter.
    motor->BtAltClick();
    mes(u"08/2024"_s);
    motor->MesValidadeExit(13);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Não existe comissão cadastrada para a validade informada."_s));
    dialogos.limpar();
    visao.textos[u"chbComisPadrao"_s] = u"N"_s;
    // One listed goal changes what leaving the month does: the missing table is no longer reported
    // there, and OK has to catch it.
    adicionar(u"1"_s, 5);
    mes(u"08/2024"_s);
    motor->MesValidadeExit(13);
    EXPECT_THAT(dialogos.textos(), IsEmpty()) << "with goals listed the month goes on";
    motor->BtOkClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Não existe comissão cadastrada para a validade informada."_s));
    // No goal row was written for a table that does not exist.
    EXPECT_EQ(banco.valor(u"SELECT COUNT(*) FROM METACOMISSAO"_s).toInt(), 0);
}

TEST_F(CadComMeta, ExclusaoDaTabelaCarregadaEPorMes)
{
    // Default tables with code 1 for both sellers, so a deletion that ignored the seller would
    // also remove that of 0002.
    tabela(u"0001"_s, 1, QString(), {{1, 1}});
    tabela(u"0001"_s, 2, u"2024-05-01"_s, {{2, 2}});
    tabela(u"0002"_s, 1, QString(), {{1, 7}});

    // Without a table on screen: by the month.
    motor->BtExcClick();
    mes(u"09/2024"_s);
    motor->MesValidadeExit(13);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Não há comissão cadastrada para o período informado."_s));
    dialogos.limpar();
    // BtExc is not pressed again: the deletion mode survives both a month with no table and a "no"
    // to the question, and the typed month stays for the second try.
    mes(u"05/2024"_s);
    dialogos.responder(false);
    motor->MesValidadeExit(13);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Confirma a exclusão?"_s));
    EXPECT_EQ(tabelas(u"0001"_s).size(), 2);
    dialogos.responder(true);
    motor->MesValidadeExit(13);
    EXPECT_THAT(tabelas(u"0001"_s), ElementsAre(u"1  1"_s));
    // The goals go together with their table; a leftover would attach to a later table that took
    // code 2.
    EXPECT_THAT(comissoes(u"0001"_s, 2), IsEmpty());
    EXPECT_EQ(motor->Modo(), QString());

    // The default table picked in the search: asked at once.
    dialogos.limpar();
    motor->BtPesqClick();
    EXPECT_TRUE(visao.pesquisaVisivel);
    // Code, seller, month and default mark. The month is empty for a default table, and the
    // default table of seller 0002 is not listed.
    EXPECT_THAT(visao.pesquisa, ElementsAre(QStringList{u"1"_s, u"0001"_s, QString(), u"1"_s}));
    visao.linhaPesquisa = 0;
    motor->dbgMetaVendEscolha();
    EXPECT_FALSE(visao.pesquisaVisivel);
    EXPECT_EQ(visao.textos.value(u"chbComisPadrao"_s), u"S"_s);
    EXPECT_THAT(lista(), ElementsAre(u"1 - 1000,00 | 1,00"_s));
    // With a table loaded the question comes from the BtExc click itself, with no month to leave,
    // and its wording names the default table.
    dialogos.responder(true);
    motor->BtExcClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Confirma a exclusão da meta padrão?"_s));
    EXPECT_THAT(tabelas(u"0001"_s), IsEmpty());
    EXPECT_THAT(tabelas(u"0002"_s), ElementsAre(u"1  1"_s));
    EXPECT_THAT(comissoes(u"0002"_s, 1), ElementsAre(u"1=7"_s));
}

TEST_F(CadComMeta, PesquisaMostraOMesEFalhaAoGravarMantemATela)
{
    tabela(u"0001"_s, 1, u"2024-05-01"_s, {{1, 1}});
    motor->BtPesqClick();
    visao.linhaPesquisa = 0;
    motor->dbgMetaVendEscolha();
    EXPECT_EQ(visao.textos.value(u"MesValidade"_s), u"05/2024"_s);
    EXPECT_EQ(visao.textos.value(u"chbComisPadrao"_s), u"N"_s);
    // Picking a row loads the table but leaves the search mode on; BtAlt then goes from there to
    // alteration.
    EXPECT_EQ(motor->Modo(), u"P"_s);
    motor->BtAltClick();

    // The trigger refuses every insert into the goals table, so the save fails midway, when the
    // goals are written, not at the engine's own checks.
    banco.executar(u"CREATE EXCEPTION E_COMMETA_TESTE 'recusada'"_s);
    banco.executar(u"CREATE TRIGGER COMMETA_TESTE FOR METACOMISSAO BEFORE INSERT AS BEGIN "
                   "EXCEPTION E_COMMETA_TESTE; END"_s);
    adicionar(u"2"_s, 6);
    motor->BtOkClick();
    ASSERT_EQ(dialogos.textos().size(), 1);
    // Only the beginning is compared, as the rest of the text comes from the database error.
    EXPECT_TRUE(dialogos.textos().front().startsWith(u"Ocorreu um erro durante a gravação da comissão:\r"_s));
    EXPECT_EQ(motor->Modo(), u"A"_s);
    EXPECT_EQ(lista().size(), 2);
    EXPECT_EQ(visao.textos.value(u"MesValidade"_s), u"05/2024"_s);
    // The old goal is still there with its old commission: whatever the save had done before the
    // failed insert was undone.
    EXPECT_THAT(comissoes(u"0001"_s, 1), ElementsAre(u"1=1"_s));

    // Esc: back to idle, then closed.
    visao.Cliques[u"BtCancel"_s] = [this] { motor->BtCancelClick(); };
    // The first Esc reaches the engine's cancel through the click wired above, since no real
    // button exists here; only an Esc with no mode active closes the window.
    motor->TeclaEsc();
    EXPECT_EQ(motor->Modo(), QString());
    motor->TeclaEsc();
    EXPECT_TRUE(visao.fechada);
}

}  // namespace teste_registers_partners_cad_com_meta_test
