// The carrier register's modes, saving and deletion without the window, on
// a real database: the code proposed from the last one, the two OKs of an
// alteration, the code typed in consultation, the row and its integration
// journal written together or not at all, and the deletion refused while a
// customer or a movement names the carrier.
#include "registers/partners/cad_trans_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_partners_cad_trans_test {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using namespace Qt::Literals::StringLiterals;

// Alteration, deletion and consultation must give this same alert when the table is empty.
const QString kSemTransportadoras = u"Não há nenhuma transportadora cadastrada."_s;

using CadTransModos = CadTransTeste;

// With no carriers, the three modes that need an existing one warn and leave the engine idle, its
// mode still empty. Inclusion has no such need and starts the numbering at 0001.
TEST_F(CadTransModos, SemTransportadorasOsModosAvisamEAInclusaoPropoe0001)
{
    TMotorCadTrans& m = abrir();
    m.BtAltClick();
    m.BtExcClick();
    m.BtConsClick();
    EXPECT_THAT(dialogos.textos(TipoMensagem::Alerta),
                ElementsAre(kSemTransportadoras, kSemTransportadoras, kSemTransportadoras));
    EXPECT_TRUE(m.Estado().Opcao.isEmpty());
    m.BtIncClick();
    EXPECT_EQ(visao.Texto(u"CodTranspt"_s), u"0001"_s);
}

TEST_F(CadTransModos, ProximoCodigoDoUltimo)
{
    struct Caso {
        const char* ultimo;
        const char* proximo;
    };
    // The next code is the last one plus one, kept to four digits: 0041 gives 0042, and 9999 gives
    // 10000, cut to 0000.
    for (const Caso c : {Caso{"0041", "0042"}, Caso{"9999", "0000"}}) {
        banco.executar(u"DELETE FROM TRANSPT"_s);
        // The extra carrier 0003 rules out other ways of counting: two rows plus one would propose
        // 0003, and the first row plus one 0004, not 0042.
        transportadora(u"0003"_s, u"PRIMEIRA"_s);
        transportadora(QString::fromLatin1(c.ultimo), u"ULTIMA"_s);
        // The engine is opened after the rows are in place, so that it works on this turn's
        // carriers.
        TMotorCadTrans& m = abrir();
        m.BtIncClick();
        EXPECT_EQ(visao.Texto(u"CodTranspt"_s), QString::fromLatin1(c.proximo));
        // The proposed code can't be edited, so typing starts at the document number.
        EXPECT_FALSE(visao.Habilitado(u"CodTranspt"_s));
        EXPECT_EQ(visao.foco, u"CGCCPF"_s);
        EXPECT_EQ(visao.status[0], u"Inclusão"_s);
        EXPECT_TRUE(visao.negrito[1]);
    }
}

TEST_F(CadTransModos, ConsultaCompletaOCodigoComZeros)
{
    transportadora(u"0007"_s, u"SETE CARGAS"_s);
    TMotorCadTrans& m = abrir();
    m.BtConsClick();
    // The typed code is padded to four digits before the look-up, "7" becoming "0007", and the
    // field shows the full form.
    visao.DefinirTexto(u"CodTranspt"_s, u"7"_s);
    EXPECT_TRUE(m.CodTransptExit2());
    EXPECT_EQ(visao.Texto(u"CodTranspt"_s), u"0007"_s);
    EXPECT_EQ(visao.Texto(u"Nome"_s), u"SETE CARGAS"_s);
    // Once a carrier is on screen a consultation has nothing left to confirm, so OK goes off and
    // the focus moves to the next button.
    EXPECT_TRUE(m.Estado().RegistroNaTela);
    EXPECT_FALSE(visao.Habilitado(u"BtOk"_s));
    EXPECT_EQ(visao.foco, u"BtProximo"_s);

    // The carrier on screen is dismissed before another code is typed. "AB" matches none: the
    // check returns false, warns and empties the field.
    m.BtCancelarClick();
    m.BtConsClick();
    visao.DefinirTexto(u"CodTranspt"_s, u"AB"_s);
    EXPECT_FALSE(m.CodTransptExit2());
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Código não cadastrado."_s));
    EXPECT_TRUE(visao.Texto(u"CodTranspt"_s).isEmpty());
}

TEST_F(CadTransModos, CancelarEDepoisEscVoltaAoOcioEOSegundoEscFecha)
{
    TMotorCadTrans& m = abrir();
    m.BtIncClick();
    m.BtCancelarClick();
    // Cancel leaves the engine in inclusion. It takes the first Esc to go back to idle, with the
    // mode empty and the buttons on again, and just an Esc pressed while idle closes the window.
    EXPECT_EQ(m.Estado().Opcao, u"I"_s);
    EXPECT_TRUE(m.FormKeyDown(27, {}));
    EXPECT_FALSE(visao.fechada);
    EXPECT_TRUE(m.Estado().Opcao.isEmpty());
    EXPECT_TRUE(visao.Habilitado(u"BtInc"_s));
    m.FormKeyDown(27, {});
    EXPECT_TRUE(visao.fechada);
}

TEST_F(CadTransModos, BotoesPeloNivelDeAcesso)
{
    struct Caso {
        const char* nivel;
        bool inc, alt, exc, cons, lista;
    };
    // Level 3 may do everything, level 2 everything but delete, and level 1 nothing but consult.
    for (const Caso c : {Caso{"3", true, true, true, true, true}, Caso{"2", true, true, false, true, true},
                         Caso{"1", false, false, false, true, false}}) {
        visao.nivel = QString::fromLatin1(c.nivel);
        // The buttons are set as the register opens, so the level has to be on the view before
        // this call.
        abrir();
        EXPECT_EQ(visao.Habilitado(u"BtInc"_s), c.inc) << c.nivel;
        EXPECT_EQ(visao.Habilitado(u"BtAlt"_s), c.alt) << c.nivel;
        EXPECT_EQ(visao.Habilitado(u"BtExc"_s), c.exc) << c.nivel;
        EXPECT_EQ(visao.Habilitado(u"BtCons"_s), c.cons) << c.nivel;
        EXPECT_EQ(visao.Habilitado(u"BtLista"_s), c.lista) << c.nivel;
        // OK and next depend on a mode or a carrier being active, not on the level, so they are
        // off in all three cases.
        EXPECT_FALSE(visao.Habilitado(u"BtOk"_s));
        EXPECT_FALSE(visao.Habilitado(u"BtProximo"_s));
    }
}

using CadTransGravacao = CadTransTeste;

TEST_F(CadTransGravacao, InclusaoGravaALinhaEODiarioDeIntegracao)
{
    // The journal in MVINTEG is written when this parameter is "S". The alteration test leaves it
    // alone and expects an empty journal.
    banco.executar(u"UPDATE PARACAD SET USARINTEG = 'S'"_s);
    // An existing 0041 makes 0042 the code drawn for the new carrier, and the checks below look
    // for that row.
    transportadora(u"0041"_s, u"OUTRA"_s);
    TMotorCadTrans& m = abrir();
    m.BtIncClick();
    preencher();
    m.BtOkClick();
    EXPECT_THAT(dialogos.textos(TipoMensagem::Erro), IsEmpty());
    EXPECT_EQ(valor(u"SELECT NOME FROM TRANSPT WHERE CODTRANSPT = '0042'"_s).toString(), u"TRANSPORTES BOA VIAGEM"_s);
    EXPECT_EQ(valor(u"SELECT ENDERECO FROM TRANSPT WHERE CODTRANSPT = '0042'"_s).toString(), u"RUA DAS FLORES"_s);
    EXPECT_EQ(valor(u"SELECT CODCIDADE FROM TRANSPT WHERE CODTRANSPT = '0042'"_s).toString(), u"00123"_s);
    // The phone is stored as bare digits, without the punctuation of the screen.
    EXPECT_EQ(valor(u"SELECT FONE FROM TRANSPT WHERE CODTRANSPT = '0042'"_s).toString(), u"1133334444"_s);
    EXPECT_EQ(valor(u"SELECT TRANSPORTEPROPRIO FROM TRANSPT WHERE CODTRANSPT = '0042'"_s).toString(), u"N"_s);
    // A new carrier gets no commercial reference, whereas an alteration must keep the one already
    // stored.
    EXPECT_TRUE(valor(u"SELECT REFCOMERCIAL FROM TRANSPT WHERE CODTRANSPT = '0042'"_s).toString().isEmpty());
    // The journal row names the table, the carrier's code as its key and the action, "I" for
    // inclusion; a deletion writes "E".
    EXPECT_EQ(valor(u"SELECT ACAO FROM MVINTEG WHERE TABELA = 'TRANSPT' AND CHAVE = '0042'"_s).toString(), u"I"_s);
    // The next inclusion starts at once with the following code.
    EXPECT_EQ(m.Estado().Opcao, u"I"_s);
    EXPECT_EQ(visao.Texto(u"CodTranspt"_s), u"0043"_s);
}

TEST_F(CadTransGravacao, AlteracaoPedeDoisOksEGuardaAReferenciaComercial)
{
    transportadora(u"0005"_s, u"CINCO"_s);
    TMotorCadTrans& m = abrir();
    m.BtAltClick();
    // "5" is completed to 0005 by the first OK. That OK must not save, as the form holds nothing
    // but the code at this point.
    visao.DefinirTexto(u"CodTranspt"_s, u"5"_s);
    m.BtOkClick();
    // The first OK only loads the carrier and opens its fields.
    EXPECT_TRUE(visao.Habilitado(u"Nome"_s));
    EXPECT_FALSE(visao.Habilitado(u"CodTranspt"_s));
    EXPECT_EQ(valor(u"SELECT NOME FROM TRANSPT WHERE CODTRANSPT = '0005'"_s).toString(), u"CINCO"_s);
    preencher(u"CINCO ALTERADA"_s);
    m.BtOkClick();
    EXPECT_EQ(valor(u"SELECT NOME FROM TRANSPT WHERE CODTRANSPT = '0005'"_s).toString(), u"CINCO ALTERADA"_s);
    // The update has to leave this column out or write back its old value, otherwise every
    // alteration would wipe the stored reference.
    EXPECT_EQ(valor(u"SELECT REFCOMERCIAL FROM TRANSPT WHERE CODTRANSPT = '0005'"_s).toString(), u"REF ANTIGA"_s);
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM MVINTEG"_s).toInt(), 0);
    // Ready for the next code.
    EXPECT_TRUE(visao.Habilitado(u"CodTranspt"_s));
    EXPECT_TRUE(visao.Texto(u"CodTranspt"_s).isEmpty());
}

// The trigger lets the carrier's row go in and then makes the journal's insert fail. The empty
// table afterwards shows that both belong to one transaction.
TEST_F(CadTransGravacao, FalhaDoDiarioDesfazAGravacaoEMantemOModo)
{
    banco.executar(u"UPDATE PARACAD SET USARINTEG = 'S'"_s);
    banco.executar(u"CREATE EXCEPTION E_DIARIO_TRANS 'diario fora do ar'"_s);
    banco.executar(u"CREATE TRIGGER T_DIARIO_TRANS FOR MVINTEG BEFORE INSERT AS BEGIN EXCEPTION E_DIARIO_TRANS; END"_s);
    TMotorCadTrans& m = abrir();
    m.BtIncClick();
    preencher();
    m.BtOkClick();
    // One error is expected, and the test stops without it because its text is read next. The text
    // is searched for the trigger's words, since the database adds its own around them.
    ASSERT_EQ(dialogos.textos(TipoMensagem::Erro).size(), 1);
    EXPECT_THAT(dialogos.textos(TipoMensagem::Erro).first().toStdString(), HasSubstr("diario fora do ar"));
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM TRANSPT"_s).toInt(), 0);
    // The mode, the typed data and the OK button survive the failure, so the user can try again
    // without retyping.
    EXPECT_EQ(m.Estado().Opcao, u"I"_s);
    EXPECT_EQ(visao.Texto(u"Nome"_s), u"TRANSPORTES BOA VIAGEM"_s);
    EXPECT_TRUE(visao.Habilitado(u"BtOk"_s));
}

// The clash is staged inside the save. Before the carrier's row goes in, the trigger inserts one
// named OUTRA with the same code, and the original insert then hits a duplicate key. The test on
// the name stops the trigger from firing itself again on its own row.
TEST_F(CadTransGravacao, CodigoTomadoPorOutraEstacaoFalhaAGravacao)
{
    TMotorCadTrans& m = abrir();
    m.BtIncClick();
    // Another workstation saved a carrier meanwhile under a code this one
    // draws again: the key refuses the second row.
    banco.executar(u"CREATE TRIGGER T_OUTRA_ESTACAO FOR TRANSPT BEFORE INSERT AS BEGIN "
                   "IF (NEW.NOME <> 'OUTRA') THEN INSERT INTO TRANSPT (CODTRANSPT, NOME) VALUES (NEW.CODTRANSPT, "
                   "'OUTRA'); END"_s);
    preencher();
    m.BtOkClick();
    EXPECT_EQ(dialogos.textos(TipoMensagem::Erro).size(), 1);
    // The rival row was inserted by the trigger within the same transaction, so the rollback
    // removes it too and the count is zero, not one.
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM TRANSPT"_s).toInt(), 0);
    EXPECT_EQ(visao.Texto(u"Nome"_s), u"TRANSPORTES BOA VIAGEM"_s);
}

TEST_F(CadTransGravacao, NaoAOfertaDeAmarracaoComFornecedorImpedeOOk)
{
    TMotorCadTrans& m = abrir();
    m.BtIncClick();
    preencher();
    // A company whose CNPJ leads to supplier 000007 makes OK offer to link the two. The
    // registration is "ISENTO" so that this offer is what decides the save.
    visao.DefinirTexto(u"TipoPessoa"_s, u"J"_s);
    visao.DefinirTexto(u"CGCCPF"_s, u"11.222.333/0001-81"_s);
    visao.DefinirTexto(u"InscEst"_s, u"ISENTO"_s);
    // Answers are queued ahead, one for each question. Two refusals serve two OKs: saying no
    // doesn't save unlinked, and the offer comes back on the next try.
    dialogos.responder(false).responder(false);
    m.BtOkClick();
    m.BtOkClick();
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM TRANSPT"_s).toInt(), 0);
    dialogos.responder(true);
    m.BtOkClick();
    // Accepting saves the carrier with the supplier's code and the link flag "S". The document
    // typed with punctuation is stored as its 14 digits.
    EXPECT_EQ(valor(u"SELECT CODEMFORNECE FROM TRANSPT"_s).toString(), u"000007"_s);
    EXPECT_EQ(valor(u"SELECT CADFORNECEDOR FROM TRANSPT"_s).toString(), u"S"_s);
    EXPECT_EQ(valor(u"SELECT CGCCPF FROM TRANSPT"_s).toString(), u"11222333000181"_s);
}

using CadTransExclusao = CadTransTeste;

TEST_F(CadTransExclusao, EmUsoNaoPodeSerExcluida)
{
    struct Caso {
        const char* uso;
        const char* mensagem;
    };
    const QString clientes = u"A transportadora não pode ser excluída porque existem clientes utilizando a mesma."_s;
    const QString movimento = u"Existem movimentações feitas com essa transportadora. Ela não poderá ser excluída."_s;
    // Each case creates one use of carrier 0009 and the message it must bring. A customer has its
    // own text, while a purchase order and a quotation share the one about movements.
    const QPair<QString, QString> casos[] = {
        {u"INSERT INTO CLIENTE (CODCLIENTE, NOME, CODTRANSPT) VALUES ('00000001', 'CLIENTE', '0009')"_s, clientes},
        {u"INSERT INTO OCCABEC (NUMEROOC, CODEMPRESA, CODTRANSPT) VALUES ('000000000001', '01', '0009')"_s, movimento},
        {u"INSERT INTO PROPOSTA (CODEMPRESA, CODCOTACAO, CODFORNEC, CODITEM, TIPOITEM, CODGRADE, CODTRANSPT) "
         "VALUES ('01', '00000001', '000007', '000001', 'P', '0000', '0009')"_s,
         movimento},
    };
    for (const auto& [uso, mensagem] : casos) {
        // The tables are emptied on each turn so that a use left by the previous case can't be
        // what blocks the deletion.
        banco.executar(u"DELETE FROM TRANSPT"_s);
        banco.executar(u"DELETE FROM CLIENTE"_s);
        banco.executar(u"DELETE FROM OCCABEC"_s);
        banco.executar(u"DELETE FROM PROPOSTA"_s);
        transportadora(u"0009"_s, u"NOVE"_s);
        banco.executar(uso);
        dialogos.limpar();
        TMotorCadTrans& m = abrir();
        m.BtExcClick();
        visao.DefinirTexto(u"CodTranspt"_s, u"9"_s);
        m.BtOkClick();
        // The refusal is the sole message, so the use is checked before the confirmation: the user
        // isn't asked about a deletion that can't happen.
        EXPECT_THAT(dialogos.textos(), ElementsAre(mensagem)) << uso.toStdString();
        EXPECT_EQ(valor(u"SELECT COUNT(*) FROM TRANSPT"_s).toInt(), 1) << uso.toStdString();
    }
}

TEST_F(CadTransExclusao, ConfirmadaApagaComODiario)
{
    banco.executar(u"UPDATE PARACAD SET USARINTEG = 'S'"_s);
    transportadora(u"0009"_s, u"NOVE"_s);
    TMotorCadTrans& m = abrir();
    m.BtExcClick();
    visao.DefinirTexto(u"CodTranspt"_s, u"0009"_s);
    // Refusing keeps the row and the deletion mode. The code is entered again before the second
    // OK, which asks once more, hence two confirmations in the list.
    dialogos.responder(false);
    m.BtOkClick();
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM TRANSPT"_s).toInt(), 1);
    visao.DefinirTexto(u"CodTranspt"_s, u"0009"_s);
    dialogos.responder(true);
    m.BtOkClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Confirma Exclusão?"_s, u"Confirma Exclusão?"_s));
    EXPECT_EQ(valor(u"SELECT COUNT(*) FROM TRANSPT"_s).toInt(), 0);
    // The journal row outlives the carrier and keeps its code with action "E", which tells the
    // integration what was removed.
    EXPECT_EQ(valor(u"SELECT ACAO FROM MVINTEG WHERE CHAVE = '0009'"_s).toString(), u"E"_s);
    // Ready for the next code to delete.
    EXPECT_EQ(m.Estado().Opcao, u"E"_s);
    EXPECT_TRUE(visao.Habilitado(u"CodTranspt"_s));
}

TEST_F(CadTransExclusao, ErroAoVerificarMovimentacaoDizATransportadora)
{
    transportadora(u"0009"_s, u"NOVE"_s);
    // Without this table the movement query fails, which is a way to provoke a real database
    // error.
    banco.executar(u"DROP TABLE PROPOSTA"_s);
    TMotorCadTrans& m = abrir();
    // An error caught by hand lets its text be checked. The method must not answer false on
    // failure, as that would read as "no movement" and let the deletion go on; it throws with the
    // carrier's code in the message.
    try {
        m.FExisteMovimentacao(u"0009"_s);
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        // The expected part ends at the carriage return, and a substring match leaves room for the
        // database's own text after it.
        EXPECT_THAT(std::string(e.what()),
                    HasSubstr("Houve um problema ao verificar se existe alguma movimentação com a transportadora "
                              "\"0009\".\r"));
    }
}

}  // namespace teste_registers_partners_cad_trans_test
