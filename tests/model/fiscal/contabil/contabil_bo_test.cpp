// Accounting entries of a saved invoice: the integration rules of its branch
// and operation evaluated against the invoice, the history wildcards, the
// accounts, immediate and future accounting, and the stops with their
// warnings.
#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "model/fiscal/contabil/contabil_bo.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"

#include <gtest/gtest.h>

namespace teste_model_fiscal_contabil_contabil_bo_test {

namespace {

// The chart of accounts of a test: analytic codes "A" + the reduced
// account; the chooser records what it was asked and closes without a
// choice.
class PlanoFalso : public IPlanoContas {
public:
    QString ContaAnalitica(int Contaredu) override { return QStringLiteral("A%1").arg(Contaredu); }
    // Returning false stands for a chooser closed without a choice, and the account passed by
    // reference is left as it was. Company and nature are recorded as one text, such as "01D" for
    // a debit in branch 01.
    bool EscolheConta(const QString& CodEmpresa, const QString& Natureza, int&) override
    {
        escolhas << CodEmpresa + Natureza;
        return false;
    }
    QStringList escolhas;

private:
    // Puts this object in the registry as the IPlanoContas. No test hands plano to TContabilBO,
    // yet its "A" codes turn up in the entries, so the registry is the only link between them.
    Registro<IPlanoContas>::Substituicao registro_{this};
};

class Contabil : public TesteComBanco {
protected:
    // Builds the session, the branch's posting period, one invoice with its history and account
    // codes, and a venda in memory that matches the stored invoice. Rules are left out: a test
    // adds its own with cabecalho and regra before calling gera.
    void SetUp() override
    {
        TSessao::get()->DefineFilial(QStringLiteral("01"));
        TSessao::get()->DefineUsuario(QStringLiteral("ADMIN"));
        // The movement date, 15 March, differs from the issue date set below, 10 March, so a test
        // can tell which one an entry took.
        TSessao::get()->DefineDataMovimento(QDateTime(QDate(2026, 3, 15), QTime(0, 0)));
        sql("UPDATE FILIAIS SET LANCINICIO = '2026-01-01', LANCFIM = '2026-12-31' WHERE CODEMPRESA = '01'");
        // The total of 150.5 feeds the formulas, and the freight of 0 is what leaves the 'FRETE'
        // account without a value.
        sql("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, CODOPER, TOTALNF, FRETE, TIPOPEDIDO, CODPEDIDO) "
            "VALUES ('01', '00000123', '01', '00000001', '500', 150.5, 0, '55', '00000001')");
        // *NUMERO and *CLIENTE are filled from the rule's history formulas; *OUTRO is there to
        // show that an unknown wildcard stays in the text.
        sql("INSERT INTO HISTCTB (CODIGOHIS, DESCRICAO) VALUES ('00007', 'VENDA *NUMERO CLIENTE *CLIENTE. REF *OUTRO')");
        // A 'CR' code carries its reduced account directly, here 1101 for debit and 2101 for
        // credit. The 'AT' code further down names a table and a field instead, and the account is
        // the value found there.
        sql("INSERT INTO INTCONTACTI (CODCONTA, CODEMPRESA, TIPOCODCONTA, CONTAREDU) VALUES ('DEB', '01', 'CR', 1101)");
        sql("INSERT INTO INTCONTACTI (CODCONTA, CODEMPRESA, TIPOCODCONTA, CONTAREDU) VALUES ('CRED', '01', 'CR', 2101)");
        sql("INSERT INTO INTCONTACTI (CODCONTA, CODEMPRESA, TIPOCODCONTA, TABELA, CAMPO) "
            "VALUES ('FRETE', '01', 'AT', 'NfSaidC', 'Frete')");

        venda.vCabecalho->SetCodempresa(QStringLiteral("01"));
        venda.vCabecalho->SetCodoper(QStringLiteral("500"));
        venda.vCabecalho->SetTipopedido(QStringLiteral("55"));
        venda.vCabecalho->SetCodpedido(QStringLiteral("00000001"));
        venda.vCabecalho->SetCodcliente(QStringLiteral("00000001"));
        // Number and series must match the stored NFSAIDC row, which receives the order number; a
        // test that changes one has to change the other.
        venda.Numnf = QStringLiteral("00000123");
        venda.Serie = QStringLiteral("01");
        venda.DtEmissao = QDateTime(QDate(2026, 3, 10), QTime(0, 0));
    }
    // Both singletons outlive a test, so they are dropped here; otherwise the next one would start
    // with this session and this accounting object.
    void TearDown() override
    {
        TContabilBO::destruirInstancia();
        TSessao::destruirInstancia();
    }

    void sql(const char* Texto) { banco.executar(QString::fromUtf8(Texto)); }
    QVariant valor(const char* Texto) { return banco.valor(QString::fromUtf8(Texto)); }
    // Tipo picks the destination: "1" writes to LANCCTB at once, "2" writes to
    // CONTABILIZACAOFUTURA.
    void cabecalho(const char* Tipo)
    {
        banco.executar(QStringLiteral("INSERT INTO INTCONTABILC (CODEMPRESA, CODOPER, TPCONTABPOSTERIOR) "
                                      "VALUES ('01', '500', '%1')")
                           .arg(QLatin1String(Tipo)));
    }
    // The history code is given as '7' although HISTCTB holds '00007', and the second history
    // formula has mixed case and outer blanks, so lookup and evaluation must cope with both.
    // Formula is placed inside an SQL literal and therefore must not contain a single quote.
    void regra(const char* Formula, const char* Debito = "DEB", const char* Credito = "CRED")
    {
        banco.executar(QStringLiteral("INSERT INTO INTCONTABILI (CODEMPRESA, CODOPER, DEBITO, CREDITO, CODIGOHIS, FORMULA, "
                                      "FORMULAHISTPD1, FORMULAHISTPD2) VALUES ('01', '500', '%1', '%2', '7', '%3', "
                                      "'TAB_NFSAIDC.NUMNF', ' TAB_NfSaidC.CodCliente ')")
                           .arg(QLatin1String(Debito), QLatin1String(Credito), QLatin1String(Formula)));
    }
    // The object is fetched anew on each call, after the test has written its rules.
    bool gera() { return TContabilBO::getInstancia(TConexao::get()->GetConexao(), nullptr)->GeraContabilizacao(venda); }

    ConexaoDosParametros conexaoParametros;
    DialogosRoteirizados dialogos;
    PlanoFalso plano;
    TVendaNF venda;
};

}  // namespace

TEST_F(Contabil, LancamentosImediatosComCoringasDoHistorico)
{
    cabecalho("1");
    // A rule worth 0 produces no entry, so the count of 2 below comes from the second rule alone:
    // one credit and one debit.
    regra("0");
    regra("TAB_NFSAIDC.TOTALNF");

    EXPECT_TRUE(gera());

    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(valor("SELECT COUNT(*) FROM LANCCTB").toInt(), 2);
    // Sequence, nature, reduced and analytic account joined: the credit comes first as 0, the
    // debit second as 1.
    EXPECT_EQ(valor("SELECT LIST(SEQUENCIA || NATUREZA || CONTAREDU || CONTAANAL, ',') FROM "
                    "(SELECT * FROM LANCCTB ORDER BY SEQUENCIA)")
                  .toString(),
              QStringLiteral("0C2101A2101,1D1101A1101"));
    EXPECT_EQ(valor("SELECT DISTINCT HISTORICO FROM LANCCTB").toString(),
              QStringLiteral("VENDA 00000123 CLIENTE 00000001. REF *OUTRO"));
    EXPECT_DOUBLE_EQ(valor("SELECT MAX(VALORLANC) FROM LANCCTB").toDouble(), 150.5);
    EXPECT_EQ(valor("SELECT DISTINCT CODIGOHIS || TIPOLANC || CODDOCTO FROM LANCCTB").toString(),
              QStringLiteral("00007D00000123"));
    // The text starts with day, month and year of the movement date, 15/03/26, not of the issue
    // date.
    EXPECT_TRUE(valor("SELECT MAX(DATAHORA) FROM LANCCTB").toString().startsWith(QStringLiteral("150326")));
    EXPECT_EQ(valor("SELECT DISTINCT USUARIO FROM LANCCTB").toString(), QStringLiteral("ADMIN"));
    // The link between invoice and entries: the same 12-character order number is stored in
    // NUMORDCTB and in the NUMORD of both entries.
    const QString numOrd = valor("SELECT NUMORDCTB FROM NFSAIDC").toString();
    EXPECT_EQ(numOrd.size(), 12);
    EXPECT_EQ(valor("SELECT DISTINCT NUMORD FROM LANCCTB").toString(), numOrd);
}

TEST_F(Contabil, NotaGravadaComSerieDeUmDigitoRecebeONumeroDeOrdem)
{
    // The issuer stores the series as billed: "1", not "01".
    sql("UPDATE NFSAIDC SET SERIE = '1'");
    // The sale must carry the same one-digit series as the stored row. If the search turned it
    // into "01", no row would match and NUMORDCTB would stay empty.
    venda.Serie = QStringLiteral("1");
    cabecalho("1");
    regra("TAB_NFSAIDC.TOTALNF");

    EXPECT_TRUE(gera());

    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(valor("SELECT NUMORDCTB FROM NFSAIDC").toString().size(), 12);
}

TEST_F(Contabil, ContabilizacaoFuturaNaDataDoMovimento)
{
    cabecalho("2");
    // 150.5 * 2 = 301, so the formula is calculated and not merely read as a field.
    regra("TAB_NFSAIDC.TOTALNF * 2");

    EXPECT_TRUE(gera());

    EXPECT_EQ(valor("SELECT COUNT(*) FROM LANCCTB").toInt(), 0);
    // The key joins its parts with $%$. Branch and series are both 01 here, and order and customer
    // both 00000001, so this text cannot tell which of the equal codes fills a part. It ends with
    // debit account 1101 and credit account 2101.
    EXPECT_EQ(valor("SELECT CHAVE || ORIGEMLANCAMENTO || CONTAREDUDEB || '/' || CONTAREDUCRED FROM CONTABILIZACAOFUTURA")
                  .toString(),
              QStringLiteral("01$%$55$%$00000001$%$00000001$%$071101/2101"));
    EXPECT_EQ(valor("SELECT DATALANCAMENTO FROM CONTABILIZACAOFUTURA").toDateTime().date(), QDate(2026, 3, 15));
    EXPECT_DOUBLE_EQ(valor("SELECT VALORLANCAMENTO FROM CONTABILIZACAOFUTURA").toDouble(), 301);
}

TEST_F(Contabil, NotaForaDoPeriodoNaoContabilizaNemMarcaANota)
{
    cabecalho("1");
    regra("TAB_NFSAIDC.TOTALNF");
    // The posting period set up for the branch ends on 2026-12-31.
    venda.DtEmissao = QDateTime(QDate(2027, 1, 5), QTime(0, 0));

    EXPECT_FALSE(gera());

    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Data de emissão fora do período de lançamentos! \r"
                                                            "Não será realizada a integração contábil dessa(s) nota(s).")});
    EXPECT_EQ(valor("SELECT COUNT(*) FROM LANCCTB").toInt(), 0);
    // The stop must leave the invoice unmarked as well, with no order number pointing to entries
    // that do not exist.
    EXPECT_TRUE(valor("SELECT NUMORDCTB FROM NFSAIDC").toString().isEmpty());
}

TEST_F(Contabil, ContaDeTabelaComValorZeroFaltaEPedeEscolhaQuandoContasPorFilial)
{
    cabecalho("1");
    // The debit is the 'AT' code that reads NfSaidC.Frete; the freight is 0, which counts as no
    // account found.
    regra("TAB_NFSAIDC.TOTALNF", "FRETE");

    EXPECT_FALSE(gera());
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Não irá gerar lançamentos na contabilidade! \r"
                                                            "A conta contábil de crédito/débito não foi encontrada.")});

    dialogos.limpar();
    sql("DELETE FROM PARACTB");
    sql("INSERT INTO PARACTB (CONTASPORFILIAL) VALUES ('S')");
    // Parameters are held by a singleton, so the new PARACTB row is seen only after that object is
    // dropped.
    TParametrosBO::destruirInstancia();
    EXPECT_FALSE(gera());
    EXPECT_EQ(dialogos.textos(),
              QStringList{QStringLiteral("Favor informar a conta contábil de débito para este lançamento.")});
    // The chooser was opened once, for branch 01 and nature D. As it closes without a choice, the
    // integration stops and nothing is written.
    EXPECT_EQ(plano.escolhas, QStringList{QStringLiteral("01D")});
    EXPECT_EQ(valor("SELECT COUNT(*) FROM LANCCTB").toInt(), 0);
}

TEST_F(Contabil, FormulaQueNaoCalculaParaAIntegracao)
{
    cabecalho("1");
    regra("TAB_NFSAIDC.NAOEXISTE + 1");

    EXPECT_FALSE(gera());

    ASSERT_EQ(dialogos.textos().size(), 1);
    // Only the start is compared, as the reason after "Motivo" is the evaluator's own wording.
    EXPECT_TRUE(dialogos.textos().at(0).startsWith(
        QStringLiteral("A fórmula \"TAB_NFSAIDC.NAOEXISTE + 1\" não pôde ser calculada!\rMotivo: ")))
        << dialogos.textos().at(0).toStdString();
    EXPECT_TRUE(valor("SELECT NUMORDCTB FROM NFSAIDC").toString().isEmpty());
}

}  // namespace teste_model_fiscal_contabil_contabil_bo_test
