// The payment terms register without its window, on a real database: the
// cash term always there and never deleted, the code checks, the row with
// its audit and integration rows written together or not at all, the sale
// type kept, the in-use, customer and administrator tests, and the
// deactivation refused while something still names the term.
#include "registers/partners/cad_cd_pra_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_partners_cad_cd_pra_test {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using namespace Qt::Literals::StringLiterals;

// The general refusal for a term in use. Customers and card administrators also have messages of
// their own, so which text appears tells which test stopped the deletion.
const QString kEmUso = u"O prazo de pagamento não pode ser alterado ou excluído porque existem movimentos referentes "
                       "a ele e/ou cadastros que o utilizam"_s;
// When this is the only text recorded, the deletion went through with no further message.
const QString kConfirma = u"Confirma a exclusão deste prazo de pagamento?"_s;

using CadCdPraAVista = CadCdPraTeste;

// The suite name is an alias of the shared fixture, as are the others in this file, so they all
// have the same helpers and differ only in how the tests are grouped.
TEST_F(CadCdPraAVista, AberturaCriaOPrazoAVistaUmaVezSo)
{
    abrir();
    EXPECT_EQ(valor(u"SELECT DESCRICAO FROM CONDPAG WHERE CODPRAZO = '000'"_s).toString(), u"À VISTA"_s);
    // The first and last pairs stand for the twelve, added to the rates, so one non-zero value
    // among them shows in the sum.
    EXPECT_EQ(valor(u"SELECT PRAZO1 + PRAZO12 + PERCENT1 + PERCENT12 + AUMENTOPRECO1 + PERCPERDA + PERCAUTORIZADO + "
                    "TXEMISSAOBOLETO FROM CONDPAG WHERE CODPRAZO = '000'"_s)
                  .toDouble(),
              0.0);
    // The first engine goes before the second opening, so a new one meets a database that already
    // has the cash term and must not insert it again.
    motor.reset();
    abrir();
    EXPECT_EQ(contar(u"CONDPAG"_s), 1);
}

// Four attempts must give four alerts, in the order of the calls. The wording changes with the
// path, with or without the leading "O", so the list also shows that each path has its own check.
TEST_F(CadCdPraAVista, NenhumCaminhoExcluiOPrazoAVista)
{
    TMotorCadCdPra& m = abrir();
    // By its code.
    m.BtExcClick();
    EXPECT_FALSE(digitarCodigo(u"0"_s));
    // From the shown row.
    m.BtConsClick();
    digitarCodigo(u"000"_s);
    m.BtExcClick();
    // From the grid, whose topic asks the engine.
    visao.DefinirTexto(u"CodPrazo"_s, u"000"_s);
    EXPECT_FALSE(m.PodeExcluirMostrado());
    // Called directly, without the question to PodeExcluirMostrado that comes first from the grid,
    // so the deletion itself must refuse too.
    m.PExclui(true);
    EXPECT_THAT(dialogos.textos(TipoMensagem::Alerta),
                ElementsAre(u"O cadastro \"À VISTA\" não pode ser excluído."_s,
                            u"Cadastro \"À VISTA\" não pode ser excluído."_s,
                            u"Cadastro \"À VISTA\" não pode ser excluído."_s,
                            u"O cadastro \"À VISTA\" não pode ser excluído."_s));
    EXPECT_EQ(contar(u"CONDPAG"_s, u"CODPRAZO = '000'"_s), 1);
}

using CadCdPraCodigo = CadCdPraTeste;

// Every case types one code in a newly opened register and looks at what is left in the field: "7"
// is filled up to "007", "7A" stays as typed for correction, and a code that is taken or unknown
// is cleared.
TEST_F(CadCdPraCodigo, CodigoDigitadoPorModo)
{
    prazo(u"005"_s, u"TRINTA DIAS"_s);
    struct Caso {
        // "I" presses the inclusion button; the other value, "C", presses the consultation.
        const char* botao;
        const char* digitado;
        bool aceito;
        const char* campo;  // the code field afterwards
        const char* mensagem;
    } casos[] = {
        {"I", "7", true, "007", nullptr},
        {"I", "7A", false, "7A", "Este campo deve ser numérico."},
        {"I", "", false, "", "Código não pode ficar em branco."},
        {"I", "5", false, "", "Código já cadastrado."},
        {"C", "9", false, "", "Código não cadastrado."},
        {"C", "5", true, "005", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        TMotorCadCdPra& m = abrir();
        // Cleared after the opening, so that only what the code check says is compared.
        dialogos.limpar();
        QString(c.botao) == u"I"_s ? m.BtIncClick() : m.BtConsClick();
        EXPECT_EQ(digitarCodigo(QString::fromLatin1(c.digitado)), c.aceito);
        EXPECT_EQ(visao.Texto(u"CodPrazo"_s), QString::fromLatin1(c.campo));
        const QStringList esperadas = c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList{};
        EXPECT_EQ(dialogos.textos(), esperadas);
        // An accepted code leaves Enter in the state, and a refused one leaves 0.
        EXPECT_EQ(m.Estado().UltimaTecla, c.aceito ? 13 : 0);
    }
    // The consultation shows the term and waits on Next.
    EXPECT_EQ(visao.Texto(u"Descricao"_s), u"TRINTA DIAS"_s);
    // The checks from here on read the screen left by the last case, the consultation of 005, so
    // that case must stay last in the table.
    EXPECT_TRUE(motor->Estado().RegistroNaTela);
    EXPECT_EQ(visao.Focado(), u"BtProximo"_s);
    // A consultation has nothing to save.
    EXPECT_FALSE(visao.Habilitado(u"BtOk"_s));
}

// The proposal follows the highest code and does not look for gaps: 001 is free here, yet after
// 999 comes 000, which is the cash term. The refusal comes only on OK.
TEST_F(CadCdPraCodigo, DepoisDe999VemZeroQueJaExiste)
{
    prazo(u"999"_s, u"LONGO"_s);
    TMotorCadCdPra& m = abrir();
    m.BtIncClick();
    EXPECT_EQ(visao.Texto(u"CodPrazo"_s), u"000"_s);
    visao.DefinirTexto(u"Descricao"_s, u"NOVO"_s);
    m.BtOkClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Código já cadastrado."_s));
    // The clash clears the code field, as it does when a taken code is typed.
    EXPECT_EQ(visao.Texto(u"CodPrazo"_s), QString());
    EXPECT_EQ(contar(u"CONDPAG"_s), 2);
}

using CadCdPraGravacao = CadCdPraTeste;

TEST_F(CadCdPraGravacao, InclusaoGravaPrazoAuditoriaEIntegracaoEPropoeOProximo)
{
    // With the integration on, a saved term also leaves a row in MVINTEG; the alteration test runs
    // without it and expects none.
    integracaoLigada();
    TMotorCadCdPra& m = abrir();
    m.BtIncClick();
    EXPECT_EQ(m.Estado().Opcao, u"I"_s);
    EXPECT_EQ(visao.Texto(u"CodPrazo"_s), u"001"_s);
    // The proposed 001 is overwritten and the field is never left, so OK itself has to fill "7" up
    // to "007".
    visao.DefinirTexto(u"CodPrazo"_s, u"7"_s);
    // Typed in small letters and stored in capitals.
    visao.DefinirTexto(u"Descricao"_s, u"trinta sessenta"_s);
    // The text is cut to eight characters, so "CONTRA APRES" is stored as "CONTRA A".
    visao.DefinirTexto(u"DescPriVenc"_s, u"CONTRA APRES"_s);
    visao.DefinirTexto(u"GerarCxaTotal"_s, u"S"_s);
    visao.DefinirTexto(u"chkOutros"_s, u"S"_s);
    // A first day of 0 is allowed, and 40 + 30 + 30 closes the 100%.
    pares({0, 30, 60}, {u"40"_s, u"30"_s, u"30"_s});
    m.BtOkClick();
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    const QString onde = u" FROM CONDPAG WHERE CODPRAZO = '007'"_s;
    EXPECT_EQ(valor(u"SELECT DESCRICAO"_s + onde).toString(), u"TRINTA SESSENTA"_s);
    EXPECT_EQ(valor(u"SELECT DESCPRIVENC"_s + onde).toString(), u"CONTRA A"_s);
    // The fourth pair was never typed and is written as 0.
    EXPECT_EQ(valor(u"SELECT PRAZO1 || '/' || PRAZO2 || '/' || PRAZO3 || '/' || PRAZO4"_s + onde).toString(),
              u"0/30/60/0"_s);
    EXPECT_EQ(valor(u"SELECT PERCENT1 + PERCENT2 + PERCENT3"_s + onde).toDouble(), 100.0);
    // No sale type chosen: 2; the hidden rates 0; the switches as ticked.
    EXPECT_EQ(valor(u"SELECT TIPOVENDA"_s + onde).toInt(), 2);
    EXPECT_EQ(valor(u"SELECT PERCPERDA + PERCAUTORIZADO"_s + onde).toDouble(), 0.0);
    // The columns are joined to be compared at once: S for the ticked switch, N for
    // UTILIZACONVENIO and for DESATIVADO, then 101 from the last two columns together.
    EXPECT_EQ(valor(u"SELECT GERARCXATOTAL || UTILIZACONVENIO || DESATIVADO || FORMAPGTOOUTROS || CODFORMA"_s + onde)
                  .toString(),
              u"SNN101"_s);
    // The count, interval, due day and grace were left alone in this form and are written as
    // zeros.
    EXPECT_EQ(valor(u"SELECT NUMPARCELAS || '/' || INTERVALODIASPARCELAS || '/' || VENCERNODIA || '/' || CARENCIA"_s +
                    onde)
                  .toString(),
              u"0/0/0/0"_s);

    // The audit key joins the name of the switch to the code, and the remark holds the value it
    // was saved with.
    EXPECT_EQ(valor(u"SELECT NOMETAB || '|' || CHAVE || '|' || OBSERVACAO || '|' || ACAO FROM MOVLOG"_s).toString(),
              u"CONDPAG|GerarCxaTotal 007|GerarCxaTotal = S|Inclusão"_s);
    EXPECT_EQ(valor(u"SELECT ACAO || '|' || TABELA || '|' || CHAVE FROM MVINTEG"_s).toString(),
              u"I|CONDPAG|007"_s);
    // The screen stays in inclusion with the next code.
    EXPECT_EQ(m.Estado().Opcao, u"I"_s);
    EXPECT_EQ(visao.Status(), u"Inclusão"_s);
    // The next proposal follows the code saved, 007, not the 001 first offered.
    EXPECT_EQ(visao.Texto(u"CodPrazo"_s), u"008"_s);
    EXPECT_EQ(visao.Texto(u"Descricao"_s), QString());
}

TEST_F(CadCdPraGravacao, AlteracaoGuardaTipoVendaNaoMostradoEAuditaComoAlteracao)
{
    // Sale type 1 differs from the 2 an inclusion writes by default, and the rates are ones the
    // screen does not offer. An alteration that wrote defaults would lose all three.
    prazo(u"010"_s, u"DEZ"_s, u"TIPOVENDA, PERCPERDA, PERCAUTORIZADO"_s, u"1, 2.5, 7.25"_s);
    // This row has UTILIZACONVENIO set and a stored type of 3; after the save it reads 4 with the
    // S kept.
    prazo(u"011"_s, u"ONZE"_s, u"TIPOVENDA, UTILIZACONVENIO"_s, u"3, 'S'"_s);
    TMotorCadCdPra& m = abrir();
    // Both terms go through the same engine, so nothing of the first may be carried into the
    // second.
    for (const char* cod : {"10", "11"}) {
        m.BtAltClick();
        ASSERT_TRUE(digitarCodigo(QString::fromLatin1(cod)));
        // Once the row is loaded its code is locked, so the save goes to the row that was read.
        EXPECT_FALSE(visao.Habilitado(u"CodPrazo"_s));
        EXPECT_EQ(visao.Focado(), u"Descricao"_s);
        visao.DefinirTexto(u"Descricao"_s, u"ALTERADO"_s);
        m.BtOkClick();
        EXPECT_THAT(dialogos.textos(), IsEmpty());
    }
    EXPECT_EQ(valor(u"SELECT TIPOVENDA FROM CONDPAG WHERE CODPRAZO = '010'"_s).toInt(), 1);
    // 2.5 + 7.25 = 9.75, so the hidden rates came through the save unchanged.
    EXPECT_EQ(valor(u"SELECT PERCPERDA + PERCAUTORIZADO FROM CONDPAG WHERE CODPRAZO = '010'"_s).toDouble(), 9.75);
    // A convênio row shows "Convênio" chosen and keeps it.
    EXPECT_EQ(valor(u"SELECT TIPOVENDA || UTILIZACONVENIO FROM CONDPAG WHERE CODPRAZO = '011'"_s).toString(), u"4S"_s);
    EXPECT_EQ(contar(u"CONDPAG"_s, u"DESCRICAO = 'ALTERADO'"_s), 2);
    EXPECT_EQ(contar(u"MOVLOG"_s, u"ACAO = 'Alteração' AND NOMETAB = 'CONDPAG'"_s), 2);
    EXPECT_EQ(contar(u"MVINTEG"_s), 0);
    // Reached by code, the alteration waits for the next code.
    EXPECT_EQ(m.Estado().Opcao, u"A"_s);
    EXPECT_TRUE(visao.Habilitado(u"CodPrazo"_s));
}

// The row is deleted between being read and being saved, as another workstation could do. The save
// must notice that there is nothing to update, write no audit row and keep what was typed.
TEST_F(CadCdPraGravacao, AlteracaoDeUmPrazoQueSumiuAvisaENadaGrava)
{
    prazo(u"010"_s, u"DEZ"_s);
    TMotorCadCdPra& m = abrir();
    m.BtAltClick();
    ASSERT_TRUE(digitarCodigo(u"010"_s));
    banco.executar(u"DELETE FROM CONDPAG WHERE CODPRAZO = '010'"_s);
    visao.DefinirTexto(u"Descricao"_s, u"OUTRA"_s);
    m.BtOkClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Código não cadastrado."_s));
    EXPECT_EQ(contar(u"CONDPAG"_s, u"CODPRAZO = '010'"_s), 0);
    EXPECT_EQ(contar(u"MOVLOG"_s), 0);
    EXPECT_EQ(visao.Texto(u"Descricao"_s), u"OUTRA"_s);
}

// The term, its audit row and its integration row form one unit. Making the audit fail shows that
// the other two are undone, first for an inclusion and then for an alteration.
TEST_F(CadCdPraGravacao, FalhaNaAuditoriaDesfazPrazoEIntegracaoEGuardaODigitado)
{
    // Needed for the MVINTEG count below to mean anything: without the integration the table would
    // be empty anyway.
    integracaoLigada();
    prazo(u"010"_s, u"DEZ"_s);
    TMotorCadCdPra& m = abrir();
    sessao.reset();  // nobody logged: the audit row fails
    m.BtIncClick();
    visao.DefinirTexto(u"Descricao"_s, u"NOVO"_s);
    pares({30}, {u"100"_s});
    m.BtOkClick();
    // The failed save leaves the inclusion open, and it is cancelled before the alteration starts.
    m.BtCancelarClick();
    m.BtAltClick();
    ASSERT_TRUE(digitarCodigo(u"010"_s));
    visao.DefinirTexto(u"Descricao"_s, u"MUDADO"_s);
    m.BtOkClick();
    // One error for each of the two saves.
    ASSERT_EQ(dialogos.textos(TipoMensagem::Erro).size(), 2);
    for (const QString& t : dialogos.textos(TipoMensagem::Erro))
        EXPECT_THAT(t.toStdString(), HasSubstr("Falha ao registrar Log da movimentação."));
    // 011 is the code the failed inclusion was proposed, one after 010.
    EXPECT_EQ(contar(u"CONDPAG"_s, u"CODPRAZO = '011'"_s), 0);
    EXPECT_EQ(valor(u"SELECT DESCRICAO FROM CONDPAG WHERE CODPRAZO = '010'"_s).toString(), u"DEZ"_s);
    EXPECT_EQ(contar(u"MVINTEG"_s), 0);
    EXPECT_EQ(m.Estado().Opcao, u"A"_s);
    // The typed text survives the failure, so the user can try again without retyping.
    EXPECT_EQ(visao.Texto(u"Descricao"_s), u"MUDADO"_s);
}

// A term with no days, no instalments and no due day is allowed, but only once the user has
// confirmed it.
TEST_F(CadCdPraGravacao, PrazoSemNenhumaParcelaPerguntaAntes)
{
    TMotorCadCdPra& m = abrir();
    m.BtIncClick();
    visao.DefinirTexto(u"Descricao"_s, u"SEM PRAZO"_s);
    // The answers are queued in order: No for the first OK and Yes for the second.
    dialogos.responder(false).responder(true);
    m.BtOkClick();
    EXPECT_EQ(contar(u"CONDPAG"_s), 1);
    EXPECT_EQ(m.Estado().Opcao, u"I"_s);
    EXPECT_EQ(visao.Texto(u"Descricao"_s), u"SEM PRAZO"_s);
    // Answering No leads to the first day, where the missing schedule would be typed.
    EXPECT_EQ(visao.Focado(), u"Prazo1"_s);
    m.BtOkClick();
    EXPECT_EQ(contar(u"CONDPAG"_s, u"DESCRICAO = 'SEM PRAZO'"_s), 1);
    // The question comes again on each OK. The size is asserted because the next check reads
    // element 0.
    ASSERT_EQ(dialogos.textos(TipoMensagem::Pergunta).size(), 2);
    EXPECT_THAT(dialogos.textos(TipoMensagem::Pergunta)[0].toStdString(),
                HasSubstr("Deseja gravar o prazo de pagamento sem nenhum prazo? "));
}

// The schedule here is valid, so the save gets as far as the integration's own check, which is
// called once and refuses. Nothing may be written after that.
TEST_F(CadCdPraGravacao, AValidacaoDaIntegracaoRodaDepoisDoCronograma)
{
    TMotorCadCdPra& m = abrir();
    m.BtIncClick();
    visao.DefinirTexto(u"Descricao"_s, u"NOVO"_s);
    pares({30}, {u"100"_s});
    integracao.aceita = false;
    m.BtOkClick();
    EXPECT_EQ(integracao.chamadas.count(u"ValidarGravacao"_s), 1);
    EXPECT_EQ(contar(u"CONDPAG"_s), 1);
}

using CadCdPraExclusao = CadCdPraTeste;

// A document naming the term does not always block its deletion: an order with FATURADO 'X' and an
// invoice with CANCELADO 'S' are passed over, while the same documents without those marks count
// as use.
TEST_F(CadCdPraExclusao, DocumentosQueContamOuNaoComoUso)
{
    struct Caso {
        const char* sql;
        bool emUso;
    } casos[] = {
        {"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, ID_DAVPV, CODPRAZO, FATURADO) VALUES "
         "('01', 'P', '000001', 1, '005', 'X')",
         false},
        {"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODPRAZO, CANCELADO) VALUES ('01', '000001', '1', '005', 'S')",
         false},
        {"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, ID_DAVPV, CODPRAZO) VALUES "
         "('01', 'P', '000002', 2, '005')",
         true},
        {"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODPRAZO) VALUES ('01', '000002', '1', '005')", true},
        {"UPDATE PARAFAT SET CODPRAZO2 = '005'", true},
        {"INSERT INTO PRAZOSTIPOVENDA (CODTVENDA, CODPRAZO) VALUES ('01', '005')", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sql);
        prazo(u"005"_s, u"TRINTA"_s);
        banco.executar(QString::fromLatin1(c.sql));
        TMotorCadCdPra& m = abrir();
        dialogos.limpar();
        // An answer is queued only where the question is expected; for a term in use the refusal
        // comes before any question.
        if (!c.emUso)
            dialogos.responder(true);
        m.BtExcClick();
        digitarCodigo(u"5"_s);
        EXPECT_EQ(contar(u"CONDPAG"_s, u"CODPRAZO = '005'"_s), c.emUso ? 1 : 0);
        const QStringList esperadas{c.emUso ? kEmUso : kConfirma};
        EXPECT_EQ(dialogos.textos(), esperadas);
        if (c.emUso) {
            // The refusal also ends the exclusion mode, leaving no operation chosen.
            EXPECT_TRUE(m.Estado().Opcao.isEmpty());
        }
        // The cases share one database, so a document left behind would make the term in use for
        // the next one.
        for (const char* t : {"PEDIDOC", "NFSAIDC", "PRAZOSTIPOVENDA"})
            banco.executar(u"DELETE FROM "_s + QLatin1String(t));
        // PARAFAT is updated and not emptied, because its case updates a row that is already
        // there.
        banco.executar(u"UPDATE PARAFAT SET CODPRAZO2 = NULL"_s);
        // A refused case leaves 005 in place, and the next turn inserts it again.
        banco.executar(u"DELETE FROM CONDPAG WHERE CODPRAZO = '005'"_s);
    }
}

TEST_F(CadCdPraExclusao, ExclusaoConfirmadaApagaEDiario)
{
    integracaoLigada();
    prazo(u"005"_s, u"TRINTA"_s);
    TMotorCadCdPra& m = abrir();
    // Answered No first: nothing goes.
    dialogos.responder(false).responder(true);
    m.BtExcClick();
    digitarCodigo(u"5"_s);
    EXPECT_EQ(contar(u"CONDPAG"_s, u"CODPRAZO = '005'"_s), 1);
    // The code is typed again without pressing the exclusion button: answering No keeps the mode
    // open.
    digitarCodigo(u"5"_s);
    EXPECT_EQ(contar(u"CONDPAG"_s, u"CODPRAZO = '005'"_s), 0);
    // The deletion is recorded with E and the code of the term, as an inclusion is with I.
    EXPECT_EQ(valor(u"SELECT ACAO || '|' || TABELA || '|' || CHAVE FROM MVINTEG"_s).toString(), u"E|CONDPAG|005"_s);
    EXPECT_EQ(m.Estado().Opcao, u"E"_s);
    EXPECT_TRUE(visao.Habilitado(u"CodPrazo"_s));
}

// Term 005 is held only by a customer and 006 only by an administrator, so each refusal can be
// traced to one table.
TEST_F(CadCdPraExclusao, ClienteEAdministradoraImpedem)
{
    prazo(u"005"_s, u"TRINTA"_s);
    prazo(u"006"_s, u"SESSENTA"_s);
    banco.executar(u"INSERT INTO CLIENTE (CODCLIENTE, NOME, CODPRAZO) VALUES ('00000001', 'ANA', '005')"_s);
    banco.executar(u"INSERT INTO CARTCON (CODIGO, TIPO, NOME, CODPRAZO) VALUES ('0001', 1, 'CONV', '006')"_s);
    TMotorCadCdPra& m = abrir();
    m.BtExcClick();
    EXPECT_FALSE(digitarCodigo(u"5"_s));
    m.BtExcClick();
    // CARTCON is among the documents and registers of the in-use test too.
    EXPECT_FALSE(digitarCodigo(u"6"_s));
    // Setting the code and calling PExclui directly skips the in-use test made when a code is
    // typed, and so reaches the administrator's own message.
    visao.DefinirTexto(u"CodPrazo"_s, u"006"_s);
    m.PExclui(true);
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"Existe um ou mais clientes associado(s) a este prazo.\rA exclusão não será permitida."_s,
                            kEmUso,
                            u"O prazo de pagamento não pode ser excluído porque existe Administradora de "
                            "Cartão/Convênio utilizando o mesmo."_s));
    // The cash term and both of the others.
    EXPECT_EQ(contar(u"CONDPAG"_s), 3);
}

TEST_F(CadCdPraExclusao, DesativacaoRecusadaListaOsVinculos)
{
    prazo(u"005"_s, u"TRINTA"_s);
    banco.executar(u"INSERT INTO CARTCON (CODIGO, TIPO, NOME, CODPRAZO) VALUES ('0002', 1, 'CONVENIO SAUDE', '005')"_s);
    // Twelve customers are more than the message lists: it stops at ten, with no sign that there
    // are others. The first argument fills the code with zeros to eight digits, so 1 becomes
    // 00000001.
    for (int i = 1; i <= 12; ++i)
        banco.executar(u"INSERT INTO CLIENTE (CODCLIENTE, NOME, CODPRAZO) VALUES ('%1', 'CLIENTE %2', "
                       "'005')"_s.arg(i, 8, 10, QLatin1Char('0'))
                           .arg(i));
    TMotorCadCdPra& m = abrir();
    m.BtAltClick();
    ASSERT_TRUE(digitarCodigo(u"5"_s));
    visao.DefinirTexto(u"chkPrazoDesativado"_s, u"S"_s);
    m.BtOkClick();
    QStringList clientes;
    // Only the first ten are expected, in code order, each as code and name.
    for (int i = 1; i <= 10; ++i)
        clientes << u"%1 - CLIENTE %2"_s.arg(i, 8, 10, QLatin1Char('0')).arg(i);
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(u"O prazo não pode ser desativado pois está vinculado a cartões, clientes, financeiras e/ou "
                            "convênios. \rConvenios: 0002 - CONVENIO SAUDE.\rClientes: "_s +
                            clientes.join(u", "_s) + u".\r"_s));
    EXPECT_EQ(contar(u"CONDPAG"_s, u"DESATIVADO = 'S'"_s), 0);
    // Free of them, it is deactivated.
    banco.executar(u"DELETE FROM CLIENTE"_s);
    banco.executar(u"DELETE FROM CARTCON"_s);
    dialogos.limpar();
    // The same screen is saved again, with the alteration still open and the switch still ticked,
    // so the refusal lost nothing.
    m.BtOkClick();
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(contar(u"CONDPAG"_s, u"DESATIVADO = 'S'"_s), 1);
}


using CadCdPraModos = CadCdPraTeste;

// Level and user together decide the buttons. Levels 0 and 1 may only consult and search, 2 adds
// everything but exclusion, and 3 has it all. ADMIN at level 1 gets the same set as level 2.
TEST_F(CadCdPraModos, BotoesPorNivelEGerente)
{
    struct Caso {
        const char* nivel;
        const char* usuario;
        // One digit for each button in the order of the loop below: 110111 means that only BtExc
        // is off.
        const char* ligados;  // Inc Alt Exc Cons Pesq Lista
    } casos[] = {
        {"0", "JOSE", "000110"}, {"1", "JOSE", "000110"}, {"2", "JOSE", "110111"},
        {"3", "JOSE", "111111"}, {"1", "ADMIN", "110111"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << c.nivel << " " << c.usuario);
        visao.nivel = QString::fromLatin1(c.nivel);
        // User and level are set before the opening, since the buttons are checked straight after
        // it.
        ValoresLogin().UsuarioLogado = QString::fromLatin1(c.usuario);
        abrir();
        QString ligados;
        for (const char* b : {"BtInc", "BtAlt", "BtExc", "BtCons", "BtPesq", "BtLista"})
            ligados += visao.Habilitado(QString::fromLatin1(b)) ? u'1' : u'0';
        EXPECT_EQ(ligados, QString::fromLatin1(c.ligados));
        // Before an operation is chosen there is nothing to cancel or confirm, at any level.
        EXPECT_FALSE(visao.Habilitado(u"BtCancelar"_s));
        EXPECT_FALSE(visao.Habilitado(u"BtOk"_s));
    }
    // The loss and authorised rates are not offered; the grid waits hidden.
    for (const char* c : {"PercPerda", "PercAutorizado", "LbPerda", "LbAutoriz", "GridPrazos", "Label26"})
        EXPECT_FALSE(visao.Visivel(QString::fromLatin1(c))) << c;
}

// Two different reasons close the pairs: a document using the term closes the whole schedule,
// while a due day closes the pairs but stays open itself so that it can be changed.
TEST_F(CadCdPraModos, AlteracaoDePrazoEmUsoOuComVencerNoDiaFechaOsPares)
{
    prazo(u"005"_s, u"EM USO"_s);
    // The row keeps days behind its due day, 60 in the second pair, to show that they are not
    // displayed.
    prazo(u"006"_s, u"DIA CINCO"_s, u"VENCERNODIA, PRAZO2, PERCENT2"_s, u"5, 60, 0"_s);
    banco.executar(u"INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODPRAZO) VALUES ('01', '000001', '1', '005')"_s);
    TMotorCadCdPra& m = abrir();
    m.BtAltClick();
    ASSERT_TRUE(digitarCodigo(u"5"_s));
    for (const char* c : {"Prazo1", "Percent12", "NumDiaVencer", "Carencia", "rgCondicao", "CodPrazo"})
        EXPECT_FALSE(visao.Habilitado(QString::fromLatin1(c))) << c;
    EXPECT_TRUE(visao.Habilitado(u"Descricao"_s));
    visao.DefinirTexto(u"Descricao"_s, u"AINDA EM USO"_s);
    m.BtOkClick();
    // The closed fields must still be saved with their old values: the description changes while
    // day 30 and its 100% stay.
    EXPECT_EQ(valor(u"SELECT DESCRICAO || PRAZO1 FROM CONDPAG WHERE CODPRAZO = '005'"_s).toString(),
              u"AINDA EM USO30"_s);
    EXPECT_EQ(valor(u"SELECT PERCENT1 FROM CONDPAG WHERE CODPRAZO = '005'"_s).toDouble(), 100.0);

    m.BtAltClick();
    ASSERT_TRUE(digitarCodigo(u"6"_s));
    EXPECT_FALSE(visao.Habilitado(u"Prazo1"_s));
    EXPECT_TRUE(visao.Habilitado(u"NumDiaVencer"_s));
    // With a due day the stored days are shown empty, even though the row has them.
    EXPECT_EQ(visao.Texto(u"Prazo1"_s), QString());
    EXPECT_EQ(visao.Texto(u"Prazo2"_s), QString());
}

}  // namespace teste_registers_partners_cad_cd_pra_test
