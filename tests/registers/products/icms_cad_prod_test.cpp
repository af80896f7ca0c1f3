// The ICMS page of the product register on a fresh database: tax messages,
// CSTs by regime, the rate and base limits, the zeroing of exempt CSTs, the
// relief-motive filter, the diverse-2 segment and the ICMS rows per branch.
#include "core/conexao/conexao.h"
#include "core/db/sql_direto.h"
#include "params/parametros_bo.h"
#include "registers/products/estado_cad_prod.h"
#include "registers/products/icms_cad_prod.h"
#include "registers/products/leiaute_cad_prod.h"
#include "registers/products/motor_cad_prod_falsos.h"
#include "registers/products/visao_cad_prod_falsa.h"
#include "registers/taxes/icms_por_empresa.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_products_icms_cad_prod_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Records what the ICMS page asks of the rest of the register, in order and with arguments, so
// that a test can check both the calls and their count. Its exit ST check accepts whatever it is
// given, so a CST refused in these tests was refused by the page's own checks.
class RotinasIcmsFalsas : public IRotinasIcmsCadProd {
public:
    bool FValidaSTSaida(const QString& Cst, int Regime) override
    {
        // The regime comes before the CST: regime 0 with CST 020 is recorded as "FValidaSTSaida 0
        // 020". The CST is written as received, which lets a test see whether it was padded before
        // the call.
        chamadas << u"FValidaSTSaida %1 %2"_s.arg(Regime).arg(Cst);
        return true;
    }
    void SubsTribClick() override { chamadas << u"SubsTribClick"_s; }
    void PHabilitaPrecos() override { chamadas << u"PHabilitaPrecos"_s; }
    const QList<TMotivoDesoneracaoCadProd>& MotivosDesoneracao() const override { return motivos; }
    bool UsaMotivoDesoneracao() override { return true; }
    // A borrowed pointer: the list stays owned by this object, and the result is null until
    // DefinirTributIcmsEmpresa has handed one over.
    TColTributIcmsEmpresa* TributIcmsEmpresa() override { return lista.get(); }
    // Takes ownership and destroys the list held before, so a pointer obtained earlier from
    // TributIcmsEmpresa must not be used afterwards.
    void DefinirTributIcmsEmpresa(std::unique_ptr<TColTributIcmsEmpresa> Lista) override { lista = std::move(Lista); }

    // Grows until a test clears it; a test that checks the whole content has to clear it between
    // steps.
    QStringList chamadas;
    QList<TMotivoDesoneracaoCadProd> motivos;
    std::unique_ptr<TColTributIcmsEmpresa> lista;
};

// Builds the page over the fake screen, with the few table rows the tests look up. The members are
// built in the order declared and before SetUp runs, so the base class must already have the
// connection ready when contexto asks for it.
class IcmsCadProd : public TesteComBanco {
public:
    void SetUp() override
    {
        // The parameters live in a single shared instance, so one left by an earlier test would
        // hide the values of this fresh database.
        TParametrosBO::destruirInstancia();
        // The CSTs the lookups may find. 999 is left out on purpose for the "não cadastrado" case,
        // so adding it here would break CstDaRegiao00.
        for (const char* cst : {"000", "020", "040", "041", "060", "070"})
            banco.executar(u"UPDATE OR INSERT INTO CST (CODTRIBUT) VALUES ('%1')"_s.arg(QLatin1String(cst)));
        // Only 007 is added; the tests use 009 as the unknown message. The final date is what the
        // validity field must show, as 30/06/2027.
        banco.executar(u"INSERT INTO TABMENS (CODMENSAGEM, DESCRICAO, DATAINICIAL, DATAFINAL) VALUES "
                       u"('007', 'ISENTO', '2026-01-01', '2027-06-30')"_s);
        // Segment 005 is the one to be found; the tests use 008 as the unknown one.
        banco.executar(u"INSERT INTO CADSEGM (CODSEGMENTO, DESCRICAO, RETEMPISCOFINS) VALUES ('005', 'ATACADO', 'N')"_s);
        estado.Opcao = u"A"_s;
        // The exit checks depend on the key that left the field. Enter is the default here, and a
        // test that wants the check skipped switches to Tab, which then holds until it is changed
        // again.
        tecla(Qt::Key_Return);
    }
    void TearDown() override { TParametrosBO::destruirInstancia(); }
    void parametro(const QString& Sql)
    {
        banco.executar(Sql);
        // Dropped after the update, so that the next read meets the new value and not the one
        // already loaded.
        TParametrosBO::destruirInstancia();
    }
    void tecla(int Tecla) { estado.TeclaPressionada = Tecla; }
    void campo(const QString& Controle, const QString& Texto) { visao.DefinirTexto(Controle, Texto); }
    QString texto(const QString& Controle) const { return visao.Texto(Controle); }

    VisaoCadProdFalsa visao;
    TEstadoCadProd estado;
    // Must stay below visao and estado, from which it is initialised.
    TContextoCadProd contexto{visao, estado, TConexao::getInstancia()->GetConexao()};
    PortaCadProdFalsa porta;
    RotinasIcmsFalsas rotinas;
    // Must stay below contexto, porta and rotinas, which it is built from; being last of them, it
    // is also destroyed before they are.
    TIcmsCadProd icms{contexto, porta, rotinas};
    DialogosRoteirizados dialogos;
};

}  // namespace

TEST_F(IcmsCadProd, MensagemTributaria)
{
    // A short code is zero-padded, found and its validity shown.
    campo(u"Mensagem01"_s, u"7"_s);
    // 7 becomes 007, the row added by SetUp. The lookup control follows the code, and the validity
    // comes from the row's DATAFINAL.
    icms.MensagemExit(1);
    EXPECT_EQ(texto(u"Mensagem01"_s), u"007"_s);
    EXPECT_EQ(texto(u"MostraMensagem01"_s), u"007"_s);
    EXPECT_EQ(texto(u"edtValidadeMsgTrib01"_s), u"30/06/2027"_s);
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    // Unknown: cleared and focused, except in the diverse regime where the
    // code stays; one warning each time.
    for (const auto& [regime, controle, mantem] :
         {std::tuple{0, u"Mensagem00"_s, false}, std::tuple{4, u"MensagemDiversos"_s, true}}) {
        dialogos.limpar();
        campo(controle, u"9"_s);
        // 9 is padded to 009, which has no row. The 009 left in MensagemDiversos shows that the
        // padding is kept even when the code is refused.
        EXPECT_FALSE(icms.FMensagemExit2(regime));
        EXPECT_EQ(texto(controle), mantem ? u"009"_s : QString());
        EXPECT_EQ(visao.Focado(), controle);
        EXPECT_EQ(visao.AbaAtual(u"DadosTrib"_s), u"ICMSIPI"_s);
        EXPECT_THAT(dialogos.textos(), ElementsAre(u"Mensagem não cadastrada."_s));
    }

    // Empty codes pass; a Tab leaves the check to the confirmation.
    campo(u"Mensagem02"_s, QString());
    EXPECT_TRUE(icms.Mensagem02Exit2());
    dialogos.limpar();
    tecla(Qt::Key_Tab);
    campo(u"Mensagem03"_s, u"9"_s);
    icms.MensagemExit(3);
    // Still 9 and not 009: with Tab the exit neither pads nor looks up the code.
    EXPECT_EQ(texto(u"Mensagem03"_s), u"9"_s);
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    // Closing a lookup with no choice empties code and validity.
    icms.MostraMensagemCloseUp(1, QString());
    EXPECT_EQ(texto(u"Mensagem01"_s), QString());
    // An empty validity reads as the blank date mask, so comparing it with an empty string would
    // fail.
    EXPECT_EQ(texto(u"edtValidadeMsgTrib01"_s), u"__/__/____"_s);
}

TEST_F(IcmsCadProd, CstDaRegiao00)
{
    const QString cst = u"CodTribut00"_s;
    struct Caso {
        QString digitado;
        bool aceito;
        QString fica;
        QStringList mensagens;
    };
    const Caso casos[] = {
        {QString(), false, QString(), {u"CST não pode ficar em branco."_s}},
        {u"999"_s, false, QString(), {u"CST não cadastrado."_s}},
        {u"20"_s, true, u"020"_s, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado.toStdString());
        dialogos.limpar();
        rotinas.chamadas.clear();
        campo(cst, c.digitado);
        // The blank and the unknown code are both refused and leave the field empty, each with its
        // own message. 20 is padded to 020, found, and stays on screen padded.
        EXPECT_EQ(icms.CTExit2(), c.aceito);
        EXPECT_EQ(texto(cst), c.fica);
        EXPECT_EQ(dialogos.textos(), c.mensagens);
    }
    // The record is cleared at each turn, so this sees the last case alone: the exit ST check
    // receives regime 0 and the code already padded.
    EXPECT_THAT(rotinas.chamadas, ElementsAre(u"FValidaSTSaida 0 020"_s));

    // 60 becomes 060 and ticks the entry ST box once.
    rotinas.chamadas.clear();
    campo(cst, u"60"_s);
    // Starts unticked, so that the S read below can only come from the exit of the CST field.
    campo(u"SubsTrib"_s, u"N"_s);
    icms.CodTribut00Exit();
    EXPECT_EQ(texto(cst), u"060"_s);
    EXPECT_EQ(texto(u"SubsTrib"_s), u"S"_s);
    EXPECT_THAT(rotinas.chamadas, ElementsAre(u"FValidaSTSaida 0 060"_s, u"SubsTribClick"_s));
    icms.CodTribut00Exit();
    // The box is already ticked on the second exit, so no further click may follow. Only the
    // clicks are counted, because the ST check may well be recorded again.
    EXPECT_EQ(rotinas.chamadas.count(u"SubsTribClick"_s), 1);
}

TEST_F(IcmsCadProd, CstObrigatorioComAliquota)
{
    // Regime 01 with a rate and no CST: refused on Enter, not on Tab, and
    // then by the confirmation.
    campo(u"AliqICMSReg01"_s, u"12,00"_s);
    campo(u"CodTribut01"_s, QString());
    icms.CodTribut01Exit();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Código tributário não pode ficar em branco."_s));
    EXPECT_EQ(visao.Focado(), u"CodTribut01"_s);

    dialogos.limpar();
    tecla(Qt::Key_Tab);
    icms.CodTribut01Exit();
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    const QString obrigatorio = u"CST é de preenchimento obrigatório caso a aliquota e/ou base ICMS referentes a ele "
                                u"estejam preenchidas."_s;
    // The focus was already on CodTribut01 from the first exit; moving it away makes the later
    // check prove that the confirmation brings it back.
    visao.Focar(u"BtOk"_s);
    EXPECT_FALSE(icms.FCSTObrigatorioAliquota());
    EXPECT_THAT(dialogos.textos(), ElementsAre(obrigatorio));
    EXPECT_EQ(visao.Focado(), u"CodTribut01"_s);
    EXPECT_EQ(visao.AbaAtual(u"PageProdutos"_s), u"DadosTributarios"_s);

    // The first regime in order is named; a base alone counts; regime 00
    // stays outside; zero values need no CST.
    struct Caso {
        std::initializer_list<std::pair<const char*, const char*>> campos;
        // Null when the check must pass, in which case the focus has to remain on BtOk.
        const char* foco;
    };
    // In the first case both region 03 and the second diverse regime lack a CST; 03 is named
    // although the other is filled first. In the last one the 18 of region 00 is not looked at and
    // 0,00 counts as no rate, so the check passes.
    const Caso casos[] = {
        {{{"BaseICMSDiversos2", "10"}, {"AliqICMSReg03", "7"}}, "CodTribut03"},
        {{{"BaseICMSDiversos", "50,00000"}}, "CodTributDiversos"},
        {{{"AliqICMSReg00", "18"}, {"AliqICMSReg02", "0,00"}}, nullptr},
    };
    for (const Caso& c : casos) {
        // Clears what the previous case and the start of the test left. Without it the 12,00 of
        // region 01 would be found first and every case would stop at CodTribut01.
        for (const char* regime : {"01", "02", "03"}) {
            campo(u"AliqICMSReg"_s + QLatin1String(regime), QString());
            campo(u"BaseICMSReg"_s + QLatin1String(regime), QString());
        }
        for (const char* n : {"AliqICMSDiversos", "BaseICMSDiversos", "AliqICMSDiversos2", "BaseICMSDiversos2"})
            campo(QLatin1String(n), QString());
        for (const auto& [n, t] : c.campos)
            campo(QLatin1String(n), QLatin1String(t));
        dialogos.limpar();
        visao.Focar(u"BtOk"_s);
        EXPECT_EQ(icms.FCSTObrigatorioAliquota(), c.foco == nullptr);
        EXPECT_EQ(visao.Focado(), c.foco ? QLatin1String(c.foco) : u"BtOk"_s);
    }

    // Exit ST of a region needs its CST, which has three digits.
    campo(u"SubsTribSaidaPFFora"_s, u"S"_s);
    campo(u"CodTribut03"_s, QString());
    dialogos.limpar();
    // Region 3 has its exit ST box ticked and a blank CST, so it is refused. Region 4 has no exit
    // ST set here and passes.
    EXPECT_FALSE(icms.FCSTObrigatorioSTSaida(3));
    EXPECT_TRUE(icms.FCSTObrigatorioSTSaida(4));
    // This check does not pad: 60 is refused as it stands, while a blank passes, since a missing
    // CST is the concern of the other checks.
    EXPECT_FALSE(icms.FCSTTresDigitos(u"60"_s));
    EXPECT_TRUE(icms.FCSTTresDigitos(u" "_s));
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"CST é de preenchimento obrigatório caso a substituição tributária de saída seja "
                            u"definida."_s,
                            u"CST deve conter obrigatoriamente três dígitos."_s));
}

TEST_F(IcmsCadProd, LimitesDeBaseEAliquota)
{
    for (const char* c : {"BaseICMSReg00", "PercBaseSubsTribSaida"}) {
        visao.Mostrar(QLatin1String(c), true);
        visao.Habilitar(QLatin1String(c), true);
    }
    struct Caso {
        const char* controle;
        const char* valor;
        bool st;
        bool aceito;
    };
    // The limit is inclusive and has no slack: 100 passes and 100,00001 does not. The ST base of
    // 150 passes because ST per state is not switched on yet.
    const Caso casos[] = {
        {"BaseICMSReg00", "100,00001", false, false},
        {"BaseICMSReg00", "100", false, true},
        {"PercBaseSubsTribSaida", "150", true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor);
        dialogos.limpar();
        campo(QLatin1String(c.controle), QLatin1String(c.valor));
        EXPECT_EQ(icms.FValidaBaseICMS(QLatin1String(c.controle), c.st), c.aceito);
        // A refused base is emptied, an accepted one stays as typed.
        EXPECT_EQ(texto(QLatin1String(c.controle)).isEmpty(), !c.aceito);
        EXPECT_EQ(dialogos.textos().isEmpty(), c.aceito);
    }
    EXPECT_EQ(visao.AbaAtual(u"DadosTrib"_s), u"ICMSIPI"_s);

    // ST bases are limited only where ST is kept per state; the
    // confirmation's sweep reaches them after the ICMS bases.
    parametro(u"UPDATE PARANF SET USASTNASAIDAPORUF = 'S'"_s);
    dialogos.limpar();
    // A valid ICMS base, so that the sweep gets past it and reaches the ST base. The same 150
    // accepted above is now refused, the parameter being the only difference.
    campo(u"BaseICMSReg00"_s, u"90"_s);
    campo(u"PercBaseSubsTribSaida"_s, u"150"_s);
    EXPECT_FALSE(icms.FValidaBaseICMS());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"A base de ICMS ST não pode ser maior que 100%."_s));
    EXPECT_EQ(visao.AbaAtual(u"DadosTrib"_s), u"SubstTribut"_s);
    EXPECT_EQ(visao.Focado(), u"PercBaseSubsTribSaida"_s);

}

TEST_F(IcmsCadProd, LimiteDeAliquota)
{
    using Valida = bool (TIcmsCadProd::*)(bool);
    struct Caso {
        const char* controle;
        Valida valida;
        const char* valor;
        const char16_t* aviso;  // null: accepted
    };
    // Unlike the bases, the rates have a little slack above 100: region 00 takes 100,001 and
    // refuses 100,01, and region 01 refuses 100,002. An empty rate passes.
    const Caso casos[] = {
        {"AliqICMSReg00", &TIcmsCadProd::FValidaAliqICMSReg00, "100,00", nullptr},
        {"AliqICMSReg00", &TIcmsCadProd::FValidaAliqICMSReg00, "100,001", nullptr},
        {"AliqICMSReg00", &TIcmsCadProd::FValidaAliqICMSReg00, "100,01",
         u"Foi informado uma alíquota de ICMS acima de 100%\rpara a região 00."},
        {"AliqICMSReg01", &TIcmsCadProd::FValidaAliqICMSReg01, "100,002",
         u"Foi informado uma alíquota de ICMS acima de 100%\rpara a região 01."},
        {"AliqICMSReg02", &TIcmsCadProd::FValidaAliqICMSReg02, "250",
         u"Foi informado uma alíquota de ICMS acima de 100%\rpara a região 02."},
        {"AliqICMSReg02", &TIcmsCadProd::FValidaAliqICMSReg02, "", nullptr},
        {"AliqICMSPdv", &TIcmsCadProd::FValidaAliqICMSPdv, "101",
         u"Foi informado uma alíquota de ICMS acima de 100%\rpara a Alíquota de ICMS do ECF."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.controle) + " " + c.valor);
        const QString controle = QLatin1String(c.controle);
        campo(controle, QString::fromUtf8(c.valor));
        // The confirmation asks without the warning and gathers the regions itself.
        dialogos.limpar();
        EXPECT_EQ((icms.*c.valida)(false), c.aviso == nullptr);
        EXPECT_THAT(dialogos.textos(), IsEmpty());
        // Leaving the field with Enter warns and keeps the value.
        icms.AliqICMSExit(controle);
        if (c.aviso)
            EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf16(c.aviso)));
        else
            EXPECT_THAT(dialogos.textos(), IsEmpty());
        // A rate above the limit is not emptied, unlike a base; the user finds the typed value
        // still there.
        EXPECT_EQ(texto(controle), QString::fromUtf8(c.valor));
    }
    // Leaving with Tab checks nothing.
    dialogos.limpar();
    tecla(Qt::Key_Tab);
    campo(u"AliqICMSReg00"_s, u"150"_s);
    icms.AliqICMSExit(u"AliqICMSReg00"_s);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(IcmsCadProd, ZeraCstIsento)
{
    const QString aviso =
        u"A alíquota e a base de ICMS devem ser zero para os CSTs 040, 041 e 060. \rEsses campos serão zerados."_s;
    // Region 02 is exempt with a rate of 7, which must be zeroed with a warning. Region 00 has 60
    // unpadded, which must count as 060.
    campo(u"CodTribut02"_s, u"041"_s);
    campo(u"AliqICMSReg02"_s, u"7"_s);
    campo(u"BaseICMSReg02"_s, u"0"_s);
    campo(u"CodTribut00"_s, u"60"_s);
    campo(u"AliqICMSReg00"_s, u"0,00"_s);
    campo(u"BaseICMSReg00"_s, u"0,00000"_s);
    // Region 00's own rate and base are already zero, so this 17 is what is left to clear there.
    // After the call all three read a plain 0, and a single warning covers both regions.
    campo(u"AliqICMSPdv"_s, u"17"_s);
    icms.PZeraICMSCSTIsento();
    for (const char* c : {"AliqICMSReg02", "BaseICMSReg02", "AliqICMSReg00", "BaseICMSReg00", "AliqICMSPdv"})
        EXPECT_EQ(texto(QLatin1String(c)), u"0"_s) << c;
    EXPECT_THAT(dialogos.textos(), ElementsAre(aviso));

    // Zero in any spelling is zero: no warning.
    dialogos.limpar();
    campo(u"CodTribut00"_s, u"000"_s);
    campo(u"CodTribut02"_s, u"040"_s);
    campo(u"AliqICMSReg02"_s, u"0"_s);
    campo(u"BaseICMSReg02"_s, u"0,0"_s);
    icms.PZeraICMSCSTIsento();
    // Nothing had to be zeroed, so the text stays as typed and is not rewritten to 0.
    EXPECT_EQ(texto(u"BaseICMSReg02"_s), u"0,0"_s);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(IcmsCadProd, FiltroDeMotivosDesoneracao)
{
    rotinas.motivos = {{QString(), QString(), QString()},
                       {u"903"_s, u"USO AGROPECUARIO"_s, u"020,030"_s},
                       {u"909"_s, u"OUTROS"_s, u"040"_s},
                       {u"912"_s, u"FOMENTO"_s, u"000,090"_s},
                       {u"915"_s, u"ASPAS"_s, u"0'1"_s}};
    // The register's own motives come with the database; these join them.
    for (int i = 1; i < rotinas.motivos.size(); ++i) {
        const TMotivoDesoneracaoCadProd& m = rotinas.motivos[i];
        db::ExecutarSql(contexto.Conexao,
                     u"INSERT INTO MOTIVO_DESONERACAO (CODIGO_MOTIVO, DESCRICAO_MOTIVO, CODIGOS_TRIBUTARIOS) "
                     u"VALUES (:C, :D, :T)"_s,
                     {{u"C"_s, m.Codigo.toInt()}, {u"D"_s, m.Descricao}, {u"T"_s, m.Cst}});
    }
    const QString combo = u"cmbMotivoDesoneracao01"_s;
    // Gives the positions of the enabled items. Combo item i stands for rotinas.motivos[i], so the
    // order of that list matters to the expected results.
    const auto habilitados = [&] {
        QList<int> l;
        for (int i = 0; i < rotinas.motivos.size(); ++i)
            if (visao.ItemHabilitado(combo, i))
                l << i;
        return l;
    };
    struct Caso {
        const char* cst;
        QList<int> itens;
    };
    // By position, 20 finds motive 903 at 1, the empty code finds 912 at 3, and 040 finds 909 at
    // 2. The blank choice at 0 stays enabled in each case, even when no motive matches.
    const Caso casos[] = {
        {"20", {0, 1}},      // padded to 020: motives holding "20"
        {"", {0, 3}},        // padded to 000: motives holding "00"
        {"040", {0, 2}},
        {"0'1", {0, 4}},     // a quote is a value like any other
        {"''", {0}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cst);
        // The same combo is filtered again at each turn, so items closed by one CST must open for
        // the next: item 3 is closed for 20 and open for the empty code.
        icms.PFiltraMotivosDesoneracao(1, QString::fromUtf8(c.cst));
        EXPECT_EQ(habilitados(), c.itens);
    }
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    campo(combo, u"903"_s);
    // Changing the CST drops the motive chosen for the former one, since it may no longer apply;
    // the combo goes back to 0.
    icms.CodTributChange(1);
    EXPECT_EQ(texto(combo), u"0"_s);
}

TEST_F(IcmsCadProd, SegmentoEOutrasTributacoes)
{
    const QString seg = u"SegmentoIcmDiversos"_s;
    campo(seg, u"5"_s);
    EXPECT_TRUE(icms.SegmentoIcmDiversoExit2());
    EXPECT_EQ(texto(seg), u"005"_s);
    EXPECT_EQ(texto(u"MostraICMSegDiversos"_s), u"005"_s);
    campo(seg, u"8"_s);
    // 8 becomes 008, which has no row: the code is emptied. The single message checked below also
    // proves that the accepted 005 raised none.
    EXPECT_FALSE(icms.SegmentoIcmDiversoExit2());
    EXPECT_EQ(texto(seg), QString());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Segmento não cadastrado."_s));

    estado.UsaIcmsPorRegiao = true;
    visao.Mostrar(u"BtOutrasTribut"_s, true);
    // Two controls with nearly the same name swap places: the click hides BtOutrasTribut and shows
    // BtOutrasTrib, and SbVoltarClick reverses it.
    icms.BtOutrasTributClick();
    EXPECT_FALSE(visao.Visivel(u"BtOutrasTribut"_s));
    EXPECT_TRUE(visao.Visivel(u"BtOutrasTrib"_s));
    EXPECT_TRUE(visao.Habilitado(u"cmbMotivoDesoneracaoDiversos2"_s));
    icms.SbVoltarClick();
    EXPECT_TRUE(visao.Visivel(u"BtOutrasTribut"_s));
    EXPECT_FALSE(visao.Visivel(u"BtOutrasTrib"_s));
}

TEST_F(IcmsCadProd, IcmsPorEmpresaGravadoEEsvaziado)
{
    const QString filial = db::PrimeiroValor(TConexao::getInstancia()->GetConexao(),
                                             u"SELECT FIRST 1 CODEMPRESA FROM FILIAIS ORDER BY CODEMPRESA"_s, {})
                               .toString();
    // The rows below need a real branch code, so the test stops here if the database has none.
    ASSERT_FALSE(filial.isEmpty());
    campo(u"CodProd"_s, u"000123"_s);
    // Plays the user in the editor: it receives ownership of the list, adds one branch with rate
    // 12 and base 100, and gives the same list back.
    porta.aoEditarIcms = [&](std::unique_ptr<TColTributIcmsEmpresa> Lista) {
        auto* item = new TIcmsPorEmpresa;
        item->SetCodEmpresa(filial);
        item->SetAliqIcms(12);
        item->SetBaseIcms(100);
        Lista->Adicionar(item);
        return Lista;
    };
    icms.btICMSPorEmpresaClick();
    EXPECT_THAT(porta.pedidos, ElementsAre(u"EditarIcmsPorEmpresa 000123"_s));
    // The page passes the edited list on through DefinirTributIcmsEmpresa; the test stops if that
    // did not happen, as the next line would use a null pointer.
    ASSERT_TRUE(rotinas.lista);
    EXPECT_EQ(rotinas.lista->Count(), 1);

    // An older row for the same branch and product, which the save has to replace with the rate of
    // 12.
    banco.executar(u"INSERT INTO TRIBUTACAOICMSEMPRESA (CODEMPRESA, CODPROD, ALIQICMS) VALUES ('%1', '000123', 7)"_s
                       .arg(filial));
    icms.PGravaTributIcmsEmpresa(u"000123"_s);
    // Saving empties the list but leaves the object in place.
    EXPECT_EQ(rotinas.lista->Count(), 0);
    // LIST joins the rates of all the product's rows with commas. Had the old row survived, the
    // text would hold both 7 and 12 and not convert to 12, so this checks the value and the single
    // row at once.
    EXPECT_EQ(db::PrimeiroValor(TConexao::getInstancia()->GetConexao(),
                                u"SELECT LIST(ALIQICMS) FROM TRIBUTACAOICMSEMPRESA WHERE CODPROD = '000123'"_s, {})
                  .toDouble(),
              12);
}

}  // namespace teste_registers_products_icms_cad_prod_test
