// The local order parameters without the window, on a real database: the
// stored rows shown, the lookups' checks, the kit rules, the save of
// PARACAD, PARAPED and the PARAFAT columns in one transaction with its
// refusals, and the order decimals of the program afterwards.
#include "core/conexao/conexao.h"
#include "core/sessao/valores_sistema.h"
#include "params/parametros_bo.h"
#include "printing/impressora_sistema.h"
#include "registers/settings/controles_cd_pa_ped.h"
#include "registers/settings/parametros_pedidos.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"
#include "support/visao_controles_falsa.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace teste_registers_settings_parametros_pedidos_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace Qt::Literals::StringLiterals;

// Lists behave as the form's: a plain list chooses only an entry it has
// (none otherwise), a lookup reads as the chosen row's code.
class VisaoParametrosPedidosFalsa : public VisaoControlesFalsa<IVisaoParametrosPedidos> {
public:
    VisaoParametrosPedidosFalsa() : VisaoControlesFalsa(controlesCdPaPed::Nomes) {}

    // Three kinds of control are told apart by the map that holds the name: a plain list in itens,
    // a lookup in listas, and otherwise an ordinary text. itens is asked first, so a name present
    // in both maps behaves as a plain list.
    void DefinirTexto(const QString& Controle, const QString& Valor) override
    {
        // indexOf gives -1 for a text the list does not have, and DefinirIndice then leaves the
        // control with no choice and an empty text. With the trays "Bandeja 1", "Bandeja 2" and
        // "Manual", setting "Gaveta" ends at -1, while "Manual" ends at 2.
        if (itens.contains(Controle)) {
            DefinirIndice(Controle, itens.value(Controle).indexOf(Valor));
            return;
        }
        if (listas.contains(Controle)) {
            bool achado = false;
            // The code alone decides; a text equal to a row's description does not count as found.
            // An unknown code is stored as an empty text, so a test that reads a code back from a
            // lookup also proves that its row was loaded.
            for (const auto& [codigo, descricao] : listas.value(Controle))
                achado = achado || codigo == Valor;
            VisaoControlesFalsa::DefinirTexto(Controle, achado ? Valor : QString());
            return;
        }
        VisaoControlesFalsa::DefinirTexto(Controle, Valor);
    }
    // Refilling drops the choice even when the new entries contain the old text, so the stored
    // value has to be chosen after the list is filled. itens must be replaced before DefinirIndice
    // runs, since that call reads the new entries to set the text.
    void DefinirItens(const QString& Controle, const QStringList& Lista) override
    {
        Confere(Controle);
        itens[Controle] = Lista;
        DefinirIndice(Controle, -1);
    }
    // Unlike DefinirItens, a lookup keeps its code through a refill if one of the new rows has it.
    // The old text is read first, and DefinirTexto then tests it against the rows just stored:
    // "001" survives when a row 001 came in and becomes empty otherwise.
    void DefinirLista(const QString& Controle, const QList<QPair<QString, QString>>& CodigosDescricoes) override
    {
        Confere(Controle);
        const QString antes = textos.value(Controle);
        listas[Controle] = CodigosDescricoes;
        DefinirTexto(Controle, antes);
    }
    // The comma operator runs the name check first and then yields the index. A control whose
    // index was never set answers -1, the same as one with nothing chosen.
    int Indice(const QString& Controle) const override { return Confere(Controle), indices.value(Controle, -1); }
    // The text follows the index only where itens has the control. For other controls the index is
    // stored by itself and the text stays as it was. value() gives an empty string for -1 or an
    // index past the end, so an out-of-range choice clears the text.
    void DefinirIndice(const QString& Controle, int Indice) override
    {
        Confere(Controle);
        indices[Controle] = Indice;
        if (itens.contains(Controle))
            textos[Controle] = itens.value(Controle).value(Indice);
    }
    bool ListaAberta(const QString& Controle) const override { return Confere(Controle), abertas.contains(Controle); }
    // Names are only added here; nothing in this class takes one out, not even closing the list.
    // The set therefore reads as the lists opened since the test began.
    void AbrirLista(const QString& Controle) override
    {
        Confere(Controle);
        abertas.insert(Controle);
    }
    // Counts the request and leaves foco alone, so tests check avancos for "moved on" and foco for
    // "sent to a given control".
    void FocarProximo() override { ++avancos; }
    // Both names are checked, but only the page is remembered, as the tests look at which tab is
    // in front.
    void MostrarPagina(const QString& Paginas, const QString& Pagina) override
    {
        Confere(Paginas);
        Confere(Pagina);
        pagina = Pagina;
    }
    // Closing is just recorded, and the flag is not lowered again by this class. The engine and
    // the view stay usable, which lets one test load and save several times.
    void Fechar() override { fechada = true; }

    // The rows of each lookup by control name, as code and description in that order.
    QHash<QString, QList<QPair<QString, QString>>> listas;
    QHash<QString, int> indices;
    QSet<QString> abertas;
    QString pagina;
    int avancos = 0;
    bool fechada = false;
};

// A printer whose trays a test can change through the public list. It reports printing as failed
// because no test here prints.
class BandejasFalsas : public IImpressoraSistema {
public:
    QString NomePadrao() override { return u"LASER"_s; }
    bool ImprimirPaginas(const QString&, const QString&, const TOpcoesPaginas&) override { return false; }
    QStringList Bandejas() override { return bandejas; }
    QStringList bandejas{u"Bandeja 1"_s, u"Bandeja 2"_s, u"Manual"_s};
};

// One engine on a fresh fake screen for each test, over rows whose values are picked so that a
// changed, a kept and a refused field can be told apart.
class ParametrosPedidos : public TesteComConexao {
protected:
    // The rows go in before the engine is built at the end, and FormCreate is left to the tests,
    // so a test can still change the printer or the tables before the load.
    void SetUp() override
    {
        TesteComConexao::SetUp();
        parametros = std::make_unique<ConexaoDosParametros>();
        // The table is emptied so that the row below is the only one the load can find and the
        // only one the checks can read.
        banco.executar("DELETE FROM PARAPED");
        // The second tray, "Gaveta", is deliberately one that BandejasFalsas does not offer, while
        // "Bandeja 2" is. The quantities 10 and 12 both differ from 8, the value saved when trays
        // are switched off.
        banco.executar("INSERT INTO PARAPED (CASASDECIMAISQUANT, CASASDECIMAISVALOR, CODOPERLANC, CODOPERSAI, "
                       "FRETECONTCX, MENSPADRAO, VALIDACOMPONENTESKIT, UTILIZAIMPRESSORABANDEJA, BANDEJALANCAMENTOS, "
                       "BANDEJASAIDAPEDIDO, QTDEITENSLANCAMENTOS, QTDEITENSSAIDASPED, FORMPREIMPRESSOSAIDAS, "
                       "PERMITIRPEDIDOSAIDA, PERMITEFAZERSAIDASDEPDV) "
                       "VALUES (2, 2, '001', '002', '1010001', 'OBRIGADO', 'S', 'S', 'Bandeja 2', 'Gaveta', 10, 12, 1, 2, "
                       "1)");
        // The UPDATE below has no WHERE and would change nothing in an empty table without any
        // error, so a row is made first if there is none. PARACAD gets the same treatment further
        // down.
        if (banco.valor("SELECT COUNT(*) FROM PARAFAT").toInt() == 0)
            banco.executar("INSERT INTO PARAFAT (GERARCXAPRE) VALUES ('X')");
        banco.executar("UPDATE PARAFAT SET CLIENTEATRASOPDV = 2, TPDOCPDVN = 'DP', TPDOCPDVCART = 'CC', "
                       "CTACXAVDPRE = '1010002', GERARCXAPRE = 'N', ALTERATIPODOCVENDA = 1");
        if (banco.valor("SELECT COUNT(*) FROM PARACAD").toInt() == 0)
            banco.executar("INSERT INTO PARACAD (CAMPOLIVRECLIE1) VALUES (NULL)");
        banco.executar("UPDATE PARACAD SET CAMPOLIVRECLIE1 = 'TIME', CAMPOLIVRECLIE9 = 'APELIDO', "
                       "CAMPOLIVREFORN2 = 'SITE', PERMITEVENDACLIENTEBLOQUEADO = 1");
        // The ATUALEST flags matter: 001 and 007 have "S" and 002 has "N". Putting 007 in the
        // place of 002 as the exit operation is what brings up the stock question in a later test.
        banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, ATUALEST) VALUES ('001', 'PEDIDO', 'S')");
        banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, ATUALEST) VALUES ('002', 'SAIDA', 'N')");
        banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, ATUALEST) VALUES ('007', 'BAIXA', 'S')");
        banco.executar("INSERT INTO PCONTAS (CONTACX, DESCRICAO) VALUES ('1010001', 'FRETES')");
        banco.executar("INSERT INTO PCONTAS (CONTACX, DESCRICAO) VALUES ('1010002', 'CHEQUES')");
        // Seven digits with leading zeros, so that "12" typed in the field finds this account once
        // it is padded.
        banco.executar("INSERT INTO PCONTAS (CONTACX, DESCRICAO) VALUES ('0000012', 'MERCADORIAS')");
        banco.executar("INSERT INTO TIPODOC (TIPODOCTO, DESCTIPO) VALUES ('DP', 'DUPLICATA')");
        banco.executar("INSERT INTO TIPODOC (TIPODOCTO, DESCTIPO) VALUES ('CC', 'CARTAO')");
        // The decimals and masks are global to the process. They start from their defaults, so the
        // values checked after a save can only come from that save.
        ValoresSistema() = TValoresSistema();
        motor = std::make_unique<TParametrosPedidos>(visao, cn.get(), &impressora);
    }
    // The engine was given the connection, so it goes before the connection is destroyed. The
    // system values are reset last so that decimals saved by a test, such as 3 and 0, do not reach
    // the next one.
    void TearDown() override
    {
        motor.reset();
        TConexao::destruirInstancia();
        parametros.reset();
        ValoresSistema() = TValoresSistema();
    }

    // The control typed in and left with Enter, as the screen does it.
    void digitarComEnter(const QString& Controle, const QString& Texto)
    {
        // Setting the text on the fake raises no event, so the change handler is called by hand
        // next. The exit runs between key down and key up because the engine looks a code up only
        // while Enter is held; the key up keeps a later exit from counting as one by Enter.
        visao.DefinirTexto(Controle, Texto);
        motor->CodigoChange(Controle);
        motor->FormKeyDown(13);
        motor->CodigoExit(Controle);
        motor->FormKeyUp();
    }
    // Trimmed so that blanks padding a column do not matter to the comparison. A null reads as an
    // empty string here and as 0 in inteiro, so neither tells a null from a blank or zero value.
    QString texto(const char* Sql) const { return banco.valor(QString::fromLatin1(Sql)).toString().trimmed(); }
    int inteiro(const char* Sql) const { return banco.valor(QString::fromLatin1(Sql)).toInt(); }

    std::unique_ptr<ConexaoDosParametros> parametros;
    DialogosRoteirizados dialogos;
    BandejasFalsas impressora;
    VisaoParametrosPedidosFalsa visao;
    // Declared last because it works on the view and the printer above it; members are destroyed
    // in reverse order, so those two outlive it.
    std::unique_ptr<TParametrosPedidos> motor;
};

TEST_F(ParametrosPedidos, ACargaMostraAsLinhasGravadas)
{
    motor->FormCreate();
    EXPECT_EQ(visao.pagina, u"TabSheet1"_s);
    // Flags are stored both as 1 and as "S", and the screen shows "S" for either. A lookup such as
    // MostraLancamento can show "001" only if its row was loaded before the code was set, because
    // the fake drops codes it does not have.
    for (const auto& [controle, esperado] : {
             std::pair{"CampoLivreClie1", "TIME"}, std::pair{"CampoLivreClie9", "APELIDO"},
             std::pair{"CampoLivreForn2", "SITE"}, std::pair{"chkPermiteVendaClienteBloqueado", "S"},
             std::pair{"DecimalQuant", "2"}, std::pair{"CodOperLanca", "001"}, std::pair{"MostraLancamento", "001"},
             std::pair{"CodOperAut", "002"}, std::pair{"FreteContcx", "1010001"},
             std::pair{"MostraContasFrete", "1010001"}, std::pair{"MensPadrao", "OBRIGADO"},
             std::pair{"ckvalidacomponenteskit", "S"}, std::pair{"ckalteracomponenteskit", "N"},
             std::pair{"chkFazerSaidasDePdvs", "S"}, std::pair{"chkFormPreImpSaidas", "S"},
             std::pair{"chkFormPreImpLancamentos", "N"}, std::pair{"TpDocPDVN", "DP"},
             std::pair{"MostraTpDocPDVN", "DP"}, std::pair{"CtaCxaVdPre", "1010002"},
             std::pair{"chkPermiteAlterarTipoDoc", "S"}, std::pair{"CmbBandLancamentos", "Bandeja 2"},
             std::pair{"cmbQtdeLancamentos", "10"}, std::pair{"cmbQtdeSaidasPed", "12"}})
        EXPECT_EQ(visao.Texto(QString::fromLatin1(controle)), QString::fromUtf8(esperado)) << controle;
    // The quantities offered run from 8 to 12, so the stored 10 and 12 are both entries that can
    // be chosen.
    EXPECT_EQ(visao.Itens(u"cmbQtdeLancamentos"_s), QStringList({u"8"_s, u"9"_s, u"10"_s, u"11"_s, u"12"_s}));
    EXPECT_EQ(visao.Itens(u"CmbBandSaidaPed"_s), impressora.bandejas);
    // "Gaveta" is no tray of the current printer: nothing chosen.
    EXPECT_EQ(visao.Indice(u"CmbBandSaidaPed"_s), -1);
    // The stored "N" is the second choice of the group, index 1. The two groups after it hold
    // numbers in their columns, and the stored 2 is the index itself.
    EXPECT_EQ(visao.Indice(u"rgCxaCheque"_s), 1);
    EXPECT_EQ(visao.Indice(u"ClienteAtrasoPdv"_s), 2);
    EXPECT_EQ(visao.Indice(u"PedidosPermitidos"_s), 2);
    // The tray panel shows because UTILIZAIMPRESSORABANDEJA is "S". The next check is the kit rule
    // at load time: with validation stored as "S", the option to change components starts
    // disabled.
    EXPECT_TRUE(visao.Visivel(u"Bandejas"_s));
    EXPECT_FALSE(visao.Habilitado(u"ckalteracomponenteskit"_s));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(ParametrosPedidos, GravarEscreveAsTresTabelasEAsCasasDoSistema)
{
    // The load comes first because the save writes the whole screen; fields the test leaves alone
    // must go back with the values they were loaded with.
    motor->FormCreate();
    // Two different values, so that the quantity and the value cannot be swapped unnoticed. Zero
    // is a valid number of decimals here and must not be taken for a blank.
    visao.DefinirTexto(u"DecimalQuant"_s, u"3"_s);
    visao.DefinirTexto(u"DecimalValor"_s, u"0"_s);
    visao.DefinirTexto(u"CampoLivreProd4"_s, u"COR"_s);
    visao.DefinirTexto(u"chkPermiteVendaClienteBloqueado"_s, u"N"_s);
    // Typed with a decimal comma; the column is read back below as the number 2.5.
    visao.DefinirTexto(u"TxJuros"_s, u"2,50"_s);
    visao.DefinirTexto(u"chkReimpPedido"_s, u"S"_s);
    visao.DefinirTexto(u"CmbBandLancamentos"_s, u"Manual"_s);
    visao.DefinirIndice(u"rgCxaCheque"_s, 2);
    visao.DefinirIndice(u"ClienteAtrasoPdv"_s, 3);
    visao.DefinirTexto(u"chkPermiteAlterarTipoDoc"_s, u"N"_s);
    motor->BtOkClick();

    // No question comes up, as the operations keep 001 and 002 with the stock flags they already
    // had. A message here would also mean that the save was refused.
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_TRUE(visao.fechada);
    EXPECT_EQ(texto("SELECT CAMPOLIVREPROD4 FROM PARACAD"), u"COR"_s);
    EXPECT_EQ(texto("SELECT CAMPOLIVRECLIE1 FROM PARACAD"), u"TIME"_s);
    EXPECT_EQ(inteiro("SELECT PERMITEVENDACLIENTEBLOQUEADO FROM PARACAD"), 0);
    EXPECT_EQ(inteiro("SELECT CASASDECIMAISQUANT FROM PARAPED"), 3);
    EXPECT_EQ(inteiro("SELECT CASASDECIMAISVALOR FROM PARAPED"), 0);
    EXPECT_EQ(texto("SELECT REIMPRIMEPEDIDO FROM PARAPED"), u"S"_s);
    EXPECT_DOUBLE_EQ(banco.valor("SELECT TXJUROS FROM PARAPED").toDouble(), 2.5);
    EXPECT_EQ(texto("SELECT FRETECONTCX FROM PARAPED"), u"1010001"_s);
    EXPECT_EQ(texto("SELECT BANDEJALANCAMENTOS FROM PARAPED"), u"Manual"_s);
    // The tray the printer does not offer stays as it was stored.
    EXPECT_EQ(texto("SELECT BANDEJASAIDAPEDIDO FROM PARAPED"), u"Gaveta"_s);
    EXPECT_EQ(inteiro("SELECT QTDEITENSSAIDASPED FROM PARAPED"), 12);
    EXPECT_EQ(inteiro("SELECT PERMITIRPEDIDOSAIDA FROM PARAPED"), 2);
    EXPECT_EQ(texto("SELECT GERARCXAPRE FROM PARAFAT"), u"X"_s);
    EXPECT_EQ(inteiro("SELECT CLIENTEATRASOPDV FROM PARAFAT"), 3);
    EXPECT_EQ(inteiro("SELECT ALTERATIPODOCVENDA FROM PARAFAT"), 0);
    EXPECT_EQ(texto("SELECT CTACXAVDPRE FROM PARAFAT"), u"1010002"_s);
    // The running program takes the new decimals at once: 3 gives the mask "0.000", and 0 gives
    // "0" with no decimal point.
    EXPECT_EQ(ValoresSistema().CasasDecimaisQuantidade, 3);
    EXPECT_EQ(ValoresSistema().CasasDecimaisValor, 0);
    EXPECT_EQ(ValoresSistema().MascaraQuantidade, u"0.000"_s);
    EXPECT_EQ(ValoresSistema().MascaraValor, u"0"_s);
}

TEST_F(ParametrosPedidos, CaixaDosChequesGravaSNouX)
{
    // The stored letter and the index are checked in both directions: 0 is "S", 1 is "N" and 2 is
    // "X". The second FormCreate reads the row just saved, so the index cannot be a leftover of
    // the one set by hand.
    for (const auto& [indice, esperado] : {std::pair{0, "S"}, std::pair{1, "N"}, std::pair{2, "X"}}) {
        motor->FormCreate();
        visao.DefinirIndice(u"rgCxaCheque"_s, indice);
        motor->BtOkClick();
        EXPECT_EQ(texto("SELECT GERARCXAPRE FROM PARAFAT"), QString::fromLatin1(esperado)) << indice;
        motor->FormCreate();
        EXPECT_EQ(visao.Indice(u"rgCxaCheque"_s), indice);
    }
}

TEST_F(ParametrosPedidos, SemBandejaGravaAPrimeiraBandejaEOitoItens)
{
    motor->FormCreate();
    // The text alone does not run the rule that hides the panel, so the click handler is called
    // after it.
    visao.DefinirTexto(u"ChkUtilizaImpBandeja"_s, u"N"_s);
    motor->ChkUtilizaImpBandejaClick();
    EXPECT_FALSE(visao.Visivel(u"Bandejas"_s));
    motor->BtOkClick();
    EXPECT_EQ(texto("SELECT UTILIZAIMPRESSORABANDEJA FROM PARAPED"), u"N"_s);
    // Switching trays off overwrites what was stored: "Bandeja 2" and "Gaveta" both become the
    // printer's first tray, and the quantities 10 and 12 both become 8.
    EXPECT_EQ(texto("SELECT BANDEJALANCAMENTOS FROM PARAPED"), u"Bandeja 1"_s);
    EXPECT_EQ(texto("SELECT BANDEJASAIDAPEDIDO FROM PARAPED"), u"Bandeja 1"_s);
    EXPECT_EQ(inteiro("SELECT QTDEITENSLANCAMENTOS FROM PARAPED"), 8);
    EXPECT_EQ(inteiro("SELECT QTDEITENSSAIDASPED FROM PARAPED"), 8);
}

TEST_F(ParametrosPedidos, UmaImpressoraSemBandejasGuardaAsGravadas)
{
    // Emptied before the load, so the tray lists have nothing to choose from. The tray option
    // stays on, and a save with no choice must keep both stored names, not blank them.
    impressora.bandejas.clear();
    motor->FormCreate();
    motor->BtOkClick();
    EXPECT_EQ(texto("SELECT BANDEJALANCAMENTOS FROM PARAPED"), u"Bandeja 2"_s);
    EXPECT_EQ(texto("SELECT BANDEJASAIDAPEDIDO FROM PARAPED"), u"Gaveta"_s);
}

TEST_F(ParametrosPedidos, CodigosDeixadosComEnter)
{
    motor->FormCreate();
    // Operation codes are three wide: "7" becomes "007", which exists, and the lookup beside the
    // field follows the code.
    digitarComEnter(u"CodOperLanca"_s, u"7"_s);
    EXPECT_EQ(visao.Texto(u"CodOperLanca"_s), u"007"_s);
    EXPECT_EQ(visao.Texto(u"MostraLancamento"_s), u"007"_s);
    // Without Enter the code stays as typed.
    visao.DefinirTexto(u"CodOperNFFora"_s, u"5"_s);
    motor->CodigoExit(u"CodOperNFFora"_s);
    EXPECT_EQ(visao.Texto(u"CodOperNFFora"_s), u"5"_s);

    // Account codes are seven wide, so "12" becomes "0000012". A code that is found gives no
    // message, which is checked before the refusals begin.
    digitarComEnter(u"MercContCx"_s, u"12"_s);
    EXPECT_EQ(visao.Texto(u"MercContCx"_s), u"0000012"_s);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    // A code not found is emptied and the focus goes back to its field. The document type and the
    // cheque account after it are refused too.
    digitarComEnter(u"FreteContcx"_s, u"99"_s);
    EXPECT_EQ(visao.Texto(u"FreteContcx"_s), QString());
    EXPECT_EQ(visao.foco, u"FreteContcx"_s);
    digitarComEnter(u"TpDocPdvCart"_s, u"ZZ"_s);
    EXPECT_EQ(visao.Texto(u"TpDocPdvCart"_s), QString());
    EXPECT_EQ(visao.foco, u"TpDocPdvCart"_s);
    digitarComEnter(u"CtaCxaVdPre"_s, u"55"_s);
    // One message for each refused field, in the order they were left. The two account fields
    // differ in wording, kind and title, so they cannot share one expected message.
    EXPECT_THAT(dialogos.mensagens(),
                ElementsAre(DialogosRoteirizados::Mensagem(TipoMensagem::Informacao, u"Conta Caixa não Cadastrada!"_s,
                                                           u"Informação"_s),
                            DialogosRoteirizados::Mensagem(TipoMensagem::Alerta,
                                                           u"Tipo de documento não cadastrado!"_s, u"Aviso"_s),
                            DialogosRoteirizados::Mensagem(TipoMensagem::Alerta,
                                                           u"Conta Caixa não cadastrada ou inválida!"_s, u"Aviso"_s)));

    // Picking in a list copies its code.
    visao.DefinirTexto(u"MostraAutSaida"_s, u"007"_s);
    motor->ListaClick(u"MostraAutSaida"_s);
    EXPECT_EQ(visao.Texto(u"CodOperAut"_s), u"007"_s);
}

TEST_F(ParametrosPedidos, NaoAPerguntaDoEstoqueNaoGravaNada)
{
    motor->FormCreate();
    // The exit operation changes from 002 to 007, that is from ATUALEST "N" to "S", and this makes
    // the save ask for confirmation.
    visao.DefinirTexto(u"CodOperAut"_s, u"007"_s);
    visao.DefinirTexto(u"DecimalQuant"_s, u"4"_s);
    // The answer is queued before the click because the question is asked inside BtOkClick.
    dialogos.responder(false);
    motor->BtOkClick();
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos().first().contains(u"Confirma esta configuração?"_s));
    EXPECT_FALSE(visao.fechada);
    EXPECT_EQ(inteiro("SELECT CASASDECIMAISQUANT FROM PARAPED"), 2);

    // The second attempt uses the same screen without loading again, so it also shows that the
    // refusal kept what had been typed.
    dialogos.responder(true);
    motor->BtOkClick();
    EXPECT_TRUE(visao.fechada);
    EXPECT_EQ(texto("SELECT CODOPERSAI FROM PARAPED"), u"007"_s);
}

TEST_F(ParametrosPedidos, CamposObrigatoriosRecusamAntesDeGravar)
{
    struct Caso {
        const char* controle;
        const char* valor;
        const char* mensagem;
    };
    // The first two cases leave a required type blank; the third gives an account that is not in
    // PCONTAS.
    for (const Caso& c : {Caso{"TpDocPDVN", "", "Tipo de documento para vendas a prazo não pode ficar em branco"},
                          Caso{"TpDocPdvCart", "", "Tipo de documento para cartão/convênio não pode ficar em branco"},
                          Caso{"CtaCxaVdPre", "7777777", "Conta Caixa não cadastrada ou inválida!"}}) {
        dialogos.limpar();
        // Loading again puts back the stored values, so the field spoiled by one case does not
        // make the next one fail for the wrong reason.
        motor->FormCreate();
        // Valid changes in PARACAD and PARAPED go along with the bad PARAFAT field. Finding the
        // old values afterwards shows that the refusal came before any of the three tables was
        // saved.
        visao.DefinirTexto(u"CampoLivreClie1"_s, u"OUTRO"_s);
        visao.DefinirTexto(u"DecimalQuant"_s, u"5"_s);
        visao.DefinirTexto(QString::fromLatin1(c.controle), QString::fromLatin1(c.valor));
        motor->BtOkClick();
        EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(c.mensagem))) << c.controle;
        EXPECT_EQ(visao.foco, QString::fromLatin1(c.controle));
        EXPECT_FALSE(visao.fechada);
        EXPECT_EQ(texto("SELECT CAMPOLIVRECLIE1 FROM PARACAD"), u"TIME"_s);
        EXPECT_EQ(inteiro("SELECT CASASDECIMAISQUANT FROM PARAPED"), 2);
        EXPECT_EQ(texto("SELECT TPDOCPDVN FROM PARAFAT"), u"DP"_s);
    }
}

TEST_F(ParametrosPedidos, UmErroDoBancoDesfazTudoEMantemATela)
{
    motor->FormCreate();
    // A valid change in another table; finding "TIME" again at the end shows that the failure on
    // the document type undid this one too.
    visao.DefinirTexto(u"CampoLivreClie1"_s, u"OUTRO"_s);
    // Three characters do not fit the document type's column.
    visao.DefinirTexto(u"TpDocPDVN"_s, u"DPX"_s);
    motor->BtOkClick();
    ASSERT_EQ(dialogos.textos().size(), 1);
    // Only the start and the end of the message are fixed, as the text between them comes from the
    // database.
    EXPECT_TRUE(dialogos.textos().first().startsWith(u"Ocorreu um erro durante a gravação:\r"_s));
    EXPECT_TRUE(dialogos.textos().first().endsWith(u"\rTente novamente."_s));
    EXPECT_FALSE(visao.fechada);
    EXPECT_EQ(texto("SELECT CAMPOLIVRECLIE1 FROM PARACAD"), u"TIME"_s);
}

TEST_F(ParametrosPedidos, RegrasDosComponentesDoKit)
{
    // The load starts with validation on and the change option disabled. The steps switch to the
    // opposite state and back, as the two options exclude each other and turning one on disables
    // the other.
    motor->FormCreate();
    visao.DefinirTexto(u"ckvalidacomponenteskit"_s, u"N"_s);
    motor->ckvalidacomponenteskitClick();
    EXPECT_TRUE(visao.Habilitado(u"ckalteracomponenteskit"_s));
    visao.DefinirTexto(u"ckalteracomponenteskit"_s, u"S"_s);
    motor->ckalteracomponenteskitClick();
    EXPECT_FALSE(visao.Habilitado(u"ckvalidacomponenteskit"_s));
    // Disabling the box must not alter its value.
    EXPECT_EQ(visao.Texto(u"ckvalidacomponenteskit"_s), u"N"_s);
    visao.DefinirTexto(u"ckalteracomponenteskit"_s, u"N"_s);
    motor->ckalteracomponenteskitClick();
    EXPECT_TRUE(visao.Habilitado(u"ckvalidacomponenteskit"_s));
    visao.DefinirTexto(u"ckvalidacomponenteskit"_s, u"S"_s);
    motor->ckvalidacomponenteskitClick();
    EXPECT_EQ(visao.Texto(u"ckalteracomponenteskit"_s), u"N"_s);
    EXPECT_FALSE(visao.Habilitado(u"ckalteracomponenteskit"_s));
}

TEST_F(ParametrosPedidos, EscComUmaListaAbertaLimpaSeuCodigo)
{
    motor->FormCreate();
    // With no list open the answer is false, which leaves Esc to the form.
    EXPECT_FALSE(motor->EscListaAberta());
    // Opened directly in the set, without Enter or focus. Just the code belonging to the open list
    // is cleared and focused; 001 in the other operation field stays.
    visao.abertas.insert(u"MostraAutSaida"_s);
    EXPECT_TRUE(motor->EscListaAberta());
    EXPECT_EQ(visao.Texto(u"CodOperAut"_s), QString());
    EXPECT_EQ(visao.Texto(u"CodOperLanca"_s), u"001"_s);
    EXPECT_EQ(visao.foco, u"CodOperAut"_s);
}

TEST_F(ParametrosPedidos, AsListasComEnterEAoFechar)
{
    motor->FormCreate();
    // Entered with Enter: dropped down only while the code is empty.
    motor->FormKeyDown(13);
    // This list's code is loaded as 001, so entering it does not drop it down. The next one opens
    // because its code is emptied first.
    motor->ListaEnter(u"MostraLancamento"_s);
    visao.DefinirTexto(u"MercContCx"_s, QString());
    motor->ListaEnter(u"MostraContasMerc"_s);
    EXPECT_EQ(visao.abertas, QSet<QString>({u"MostraContasMerc"_s}));
    // Closed with Enter the focus stays; picked with the mouse it moves on.
    motor->ListaCloseUp(u"MostraContasMerc"_s);
    EXPECT_EQ(visao.avancos, 0);
    // With the key released, the next closing counts as one by mouse. Enter is no longer down for
    // the list entered next, so it is not opened and the set still has one name.
    motor->FormKeyUp();
    motor->ListaEnter(u"MostraContasFrete"_s);
    motor->ListaCloseUp(u"MostraContasMerc"_s);
    EXPECT_EQ(visao.avancos, 1);
    EXPECT_EQ(visao.abertas.size(), 1);
}

}  // namespace teste_registers_settings_parametros_pedidos_test
