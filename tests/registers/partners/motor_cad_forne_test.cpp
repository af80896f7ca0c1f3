// The supplier register's modes without the window, on a real database: the
// idle state by level and by the offline integration, the code check, the
// showing of a stored supplier, OK and Cancel, and the keys.
#include "registers/partners/cad_forne_teste.h"

#include <gmock/gmock.h>

namespace teste_registers_partners_motor_cad_forne_test {

using namespace cadForneTeste;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class MotorCadForne : public CadForne {
protected:
    // Brings the form to its opened state on the engine the fixture already holds. A test that
    // calls it in a loop keeps the same engine, view and database, so whatever an earlier round
    // left in the view has to be reset by the test itself.
    TMotorCadForne& abre()
    {
        motor->FormCreate();
        motor->FormActivate();
        return *motor;
    }
};

// Runs the three levels through one engine and checks the buttons twice per level: in the idle
// state after opening, and again after a direct call to PTestaPermissao.
TEST_F(MotorCadForne, BotoesDoEstadoOciosoPeloNivel)
{
    struct Caso {
        const char* nivel;
        bool inc, alt, exc, lista;
        const char* foco;
    };
    // Level 2 differs from level 3 only in losing BtExc. Level 1 keeps just consultation and
    // search, so the focus falls on BtCons because BtInc cannot take it.
    const Caso casos[] = {
        {"3", true, true, true, true, "BtInc"},
        {"2", true, true, false, true, "BtInc"},
        {"1", false, false, false, false, "BtCons"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nivel);
        porta.nivel = QLatin1String(caso.nivel);
        // Emptied before each opening so that a button disabled for the previous level cannot pass
        // for one disabled by this level.
        visao.desabilitados.clear();
        abre();
        EXPECT_EQ(habilitado("BtInc"), caso.inc);
        EXPECT_EQ(habilitado("BtAlt"), caso.alt);
        EXPECT_EQ(habilitado("BtExc"), caso.exc);
        EXPECT_EQ(habilitado("BtLista"), caso.lista);
        EXPECT_EQ(habilitado("BtSele"), caso.lista);
        EXPECT_TRUE(habilitado("BtCons"));
        EXPECT_TRUE(habilitado("BtPesq"));
        for (const char* b : {"BtOk", "BtCancelar", "BtImportar", "BtAnterior", "BtProximo"})
            EXPECT_FALSE(habilitado(b)) << b;
        EXPECT_EQ(visao.foco, QLatin1String(caso.foco));
        // A shown supplier.
        visao.desabilitados.clear();
        // Both buttons start disabled, so PTestaPermissao has to turn them on where the level
        // allows it. At level 2 that means BtAlt comes back on while BtExc stays off; at level 1
        // neither comes back.
        visao.Habilitar(u"BtAlt"_s, false);
        visao.Habilitar(u"BtExc"_s, false);
        motor->PTestaPermissao();
        EXPECT_EQ(habilitado("BtAlt"), caso.alt);
        EXPECT_EQ(habilitado("BtExc"), caso.exc);
    }
}

// Each row is checked in three steps on the same engine: idle after opening, consulting with a
// code on the screen, and deleting with that code. The warning is expected only in the last step.
TEST_F(MotorCadForne, IntegracaoOfflineForaDoServidor)
{
    papelOffline("CLIENTE");
    struct Caso {
        const char* codFornecEmp;
        const char* codigo;
        bool incluiEAltera;
        bool exclui;
        const char* aviso;
    };
    // With 'N' nothing can be included, changed or deleted here, whatever the code. With 'S' the
    // code decides the deletion: 020012 is refused as belonging to another branch and 010012
    // passes, though the two differ only in the second digit.
    const Caso casos[] = {
        {"N", "000012", false, false,
         "Não é possível excluir este fornecedor pois existe integração offline e o mesmo só poderá ser excluído "
         "no servidor."},
        {"S", "020012", true, false, "Não é possível excluir este fornecedor pois o mesmo não pertence a esta filial."},
        {"S", "010012", true, true, ""},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.codigo);
        parametros(u"UPDATE PARACAD SET CODFORNECEMP = '%1'"_s.arg(QLatin1String(caso.codFornecEmp)));
        visao.desabilitados.clear();
        abre();
        EXPECT_EQ(habilitado("BtInc"), caso.incluiEAltera);
        EXPECT_EQ(habilitado("BtAlt"), caso.incluiEAltera);
        // While idle there is no code to judge yet, so BtExc follows the general permission and
        // not the exclui column. In the second row it is enabled here and disabled below, once
        // 020012 is on the screen.
        EXPECT_EQ(habilitado("BtExc"), caso.incluiEAltera);
        if (!caso.incluiEAltera) {
            EXPECT_EQ(visao.foco, u"BtCons"_s);
        }
        estado.Opcao = u"C"_s;
        // PTestaPermissao judges the supplier by the code in this field, so the field must be
        // filled before the call. No such supplier is stored by this test.
        visao.textos[u"CodFornec"_s] = QLatin1String(caso.codigo);
        motor->PTestaPermissao();
        EXPECT_EQ(habilitado("BtAlt"), caso.incluiEAltera);
        EXPECT_EQ(habilitado("BtExc"), caso.exclui);

        DialogosRoteirizados dialogos;
        // In the deletion mode the same call does more than set buttons: a refused code brings up
        // the warning and ends the operation, which leaves Opcao blank.
        estado.Opcao = u"E"_s;
        motor->PTestaPermissao();
        if (*caso.aviso) {
            EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(caso.aviso)));
            // Cancel was clicked: idle.
            EXPECT_EQ(estado.Opcao, QString());
        } else {
            EXPECT_THAT(dialogos.textos(), IsEmpty());
        }
    }
}

// Takes FValidaCodigo through consultation, alteration and inclusion with codes typed by the user.
// An accepted code is left in the field padded to six digits, while a refused one is wiped and the
// focus put back on the field.
TEST_F(MotorCadForne, ChecagemDoCodigoDigitado)
{
    // The code field belongs to the user in an inclusion only under this setting; the inclusion
    // rows below depend on it.
    parametros(u"UPDATE PARACAD SET CODFORNECEMP = 'M'"_s);
    fornecedor(u"000007"_s, u"SETE"_s);
    struct Caso {
        const char* opcao;
        const char* digitado;
        bool resultado;
        const char* campo;  // the code field afterwards
        const char* mensagem;
    };
    // The same "7" has opposite outcomes by mode: consultation and alteration need the stored
    // 000007, while an inclusion refuses it as a duplicate. In the other direction, "8" is free
    // for an inclusion and "9" fails in an alteration because no such row exists.
    const Caso casos[] = {
        {"C", "7", true, "000007", ""},
        {"A", "7", true, "000007", ""},
        {"I", "8", true, "000008", ""},
        {"I", "7", false, "", "Código já cadastrado."},
        {"C", "7A", false, "", "Código inválido (caracteres não numéricos)."},
        {"C", "", false, "", "Código do fornecedor não pode ficar em branco."},
        {"A", "9", false, "", "Fornecedor não cadastrado."},
    };
    abre();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.opcao) + " " + caso.digitado);
        estado.Opcao = QLatin1String(caso.opcao);
        // The form is opened only once, before the loop, so each row must undo the last one: the
        // mode is set by hand, the record is marked as not shown, and the fields are cleared
        // before the new code goes in.
        estado.RegistroNaTela = false;
        motor->PCamposLimpa();
        visao.Habilitar(u"CodFornec"_s, true);
        visao.textos[u"CodFornec"_s] = QLatin1String(caso.digitado);
        DialogosRoteirizados dialogos;
        estado.UltimaTecla = TMotorCadForne::kEnter;
        EXPECT_EQ(motor->FValidaCodigo(), caso.resultado);
        EXPECT_EQ(visao.textos[u"CodFornec"_s], QLatin1String(caso.campo));
        if (*caso.mensagem) {
            ASSERT_EQ(dialogos.mensagens().size(), 1);
            EXPECT_EQ(dialogos.mensagens()[0].texto, QString::fromUtf8(caso.mensagem));
            EXPECT_EQ(dialogos.mensagens()[0].titulo, u"Alerta"_s);
            EXPECT_EQ(visao.foco, u"CodFornec"_s);
        } else {
            EXPECT_THAT(dialogos.textos(), IsEmpty());
        }
        // An accepted inclusion code has no stored row behind it, so the name is checked only for
        // consultation and alteration.
        if (caso.resultado && QLatin1String(caso.opcao) != "I"_L1) {
            EXPECT_EQ(visao.textos[u"Nome"_s], u"SETE"_s);
        }
    }
    // A consultation shows the row and waits on Cancel.
    EXPECT_TRUE(estado.RegistroNaTela || estado.Opcao == u"A"_s);
}

// Leaves CODFORNECEMP as the fixture set it, in contrast to the typed-code test, and enters the
// modes through the buttons instead of setting Opcao by hand.
TEST_F(MotorCadForne, ChecagemDoCodigoGeradoMostraEEsperaOOk)
{
    fornecedor(u"000007"_s, u"SETE"_s);
    abre();
    motor->BtConsClick();
    visao.textos[u"CodFornec"_s] = u"7"_s;
    // False does not mean a refusal here. The supplier was found and shown, as the name and
    // RegistroNaTela prove, and the form now rests on BtCancelar with BtOk disabled, since a
    // consultation has nothing to confirm.
    EXPECT_FALSE(motor->FValidaCodigo());
    EXPECT_EQ(visao.textos[u"Nome"_s], u"SETE"_s);
    EXPECT_TRUE(estado.RegistroNaTela);
    EXPECT_FALSE(habilitado("BtOk"));
    EXPECT_EQ(visao.foco, u"BtCancelar"_s);
    EXPECT_TRUE(habilitado("BtAnterior"));

    // In an inclusion the code is drawn at saving: nothing to check.
    motor->BtCancelarClick();
    motor->BtIncClick();
    EXPECT_FALSE(habilitado("CodFornec"));
    EXPECT_EQ(visao.foco, u"CGCCPF"_s);
    // The code field is blank and disabled at this point, yet the check passes; the same blank
    // code is refused in a consultation where the user types it.
    EXPECT_TRUE(motor->FValidaCodigo(true));
}

// Stores one supplier with deliberately awkward values and follows each to its control, covering
// padding, lookups of names, list positions, masks and number format.
TEST_F(MotorCadForne, MostraOFornecedorGuardado)
{
    parametros(u"UPDATE PARACAD SET CAMPOLIVREFORN1 = 'Região'"_s);
    banco.executar(u"INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00012', 'CAMPINAS', 'SP')"_s);
    cliente(u"00000010"_s, u"CLIENTE DEZ"_s);
    // The city is stored as '12' although its own row has the key '00012', so the name can be
    // found only if the code is padded before the lookup. The values follow the order of the
    // column list and must be kept in step with it.
    fornecedor(u"000007"_s, u"SETE"_s,
               u"PESSOA_FJ, CGCCPF, FONE, CODCIDADE, TIPOFORNECE, REGIMETRIBUTARIO, DETALHE_REGIME, "
               u"CARACTERISTICA_TRIBUTARIA, IDENTIFICACAO, CODCLIENTE, CAMPOLIVRE1, COMISSAO"_s,
               u"'F', '12345678909', '1133334444', '12', '3', 99, 1, 5, 1, '00000010', 'NORTE', 2.5"_s);
    // There is no WHERE because the table holds just this supplier. The screen shows the opposite
    // of the column: ATIVO 'N' becomes Desativado 'S'.
    banco.executar(u"UPDATE FORNECE SET ATIVO = 'N'"_s);
    abre();
    EXPECT_TRUE(visao.Visivel(u"CampoLivre1"_s));
    EXPECT_EQ(visao.textos[u"LbCampoLivre1"_s], u"Região"_s);
    // Only the first free field was given a caption in the settings, and a free field without a
    // caption stays hidden.
    EXPECT_FALSE(visao.Visivel(u"CampoLivre2"_s));
    EXPECT_FALSE(visao.Visivel(u"ComissaoPerc"_s));
    estado.Opcao = u"C"_s;
    // Given unpadded on purpose: PMostraDados must find 000007 from "7" and put the full code on
    // the screen.
    estado.CodigoMostrar = u"7"_s;
    motor->PMostraDados();
    EXPECT_EQ(visao.textos[u"CodFornec"_s], u"000007"_s);
    EXPECT_EQ(visao.textos[u"Desativado"_s], u"S"_s);
    EXPECT_TRUE(visao.Visivel(u"lbDesativado"_s));
    EXPECT_EQ(visao.cores[u"Desativado"_s], QColor(Qt::red));
    // The person type 'F' selects this eleven-digit mask, matching the eleven digits stored.
    EXPECT_EQ(visao.mascaras[u"CGCCPF"_s], u"999.999.999-99;0;_"_s);
    EXPECT_EQ(visao.textos[u"CodCidade"_s], u"00012"_s);
    EXPECT_EQ(visao.textos[u"MostraCidade"_s], u"CAMPINAS"_s);
    EXPECT_EQ(visao.textos[u"MostraCliente"_s], u"CLIENTE DEZ"_s);
    EXPECT_EQ(visao.textos[u"CampoLivre1"_s], u"NORTE"_s);
    // The stored type counts from one and the list from zero, so '3' selects position 2.
    EXPECT_EQ(visao.indices[u"MostraTipoFornec"_s], 2);
    EXPECT_EQ(visao.indices[u"MostraTipoPes"_s], 0);
    // The stored 99 matches no entry of the list, so nothing is selected. The detail and the
    // identification use their stored number directly as the position, 1 giving 1.
    EXPECT_EQ(visao.indices[u"cmbRegime"_s], -1);
    EXPECT_EQ(visao.indices[u"cmbDetalhe"_s], 1);
    EXPECT_EQ(visao.indices[u"cmbIdentificacao"_s], 1);
    EXPECT_EQ(caracteristica.codigo, 5);
    // Filled even though the settings keep the control hidden, with two decimals and a decimal
    // comma.
    EXPECT_EQ(visao.textos[u"ComissaoPerc"_s], u"2,50"_s);
    EXPECT_EQ(visao.textos[u"pnlNomeFornecedor"_s], u"000007 - SETE"_s);
    // Checks only that the raw digits do not reach the screen unformatted; the exact format is not
    // fixed here.
    EXPECT_NE(visao.textos[u"Fone"_s], u"1133334444"_s);
    // Contacts and history are loaded by the padded code, once each for one showing.
    EXPECT_THAT(contatos.mostrados, ElementsAre(u"000007"_s));
    EXPECT_THAT(historico.mostrados, ElementsAre(u"000007"_s));
    EXPECT_TRUE(historico.creditos);
    EXPECT_TRUE(habilitado("BtProximo"));
}

TEST_F(MotorCadForne, OkDaInclusaoPreparaAProximaEFalhaMantemOsCampos)
{
    abre();
    motor->BtIncClick();
    EXPECT_EQ(visao.Status(0), u"Inclusão"_s);
    EXPECT_TRUE(habilitado("BtImportar"));
    EXPECT_FALSE(habilitado("Desativado"));
    preencher(u"ACME   LTDA "_s);
    // Makes the contacts part of the save fail, to prove that the supplier row does not survive on
    // its own: the count below must be zero.
    contatos.falhar = true;
    {
        DialogosRoteirizados dialogos;
        motor->BtOkClick();
        EXPECT_EQ(dialogos.textos().size(), 1);
    }
    // Still in the inclusion, the fields as typed (the blanks squeezed).
    EXPECT_EQ(estado.Opcao, u"I"_s);
    EXPECT_EQ(visao.textos[u"Nome"_s], u"ACME LTDA"_s);
    EXPECT_EQ(contagem(u"SELECT COUNT(*) FROM FORNECE"_s), 0);
    EXPECT_EQ(checagens.decisoes, 1);

    contatos.falhar = false;
    {
        DialogosRoteirizados dialogos;
        motor->BtOkClick();
        // The retry after the failure still gets 000001, so the failed attempt left no gap in the
        // codes. The message is the user's only notice of a code drawn during the save.
        EXPECT_THAT(dialogos.textos(), ElementsAre(u"O código do fornecedor ACME LTDA é '000001'."_s));
    }
    EXPECT_EQ(valor(u"SELECT NOME FROM FORNECE WHERE CODFORNEC = '000001'"_s), u"ACME LTDA"_s);
    // Ready for the next one.
    EXPECT_EQ(estado.Opcao, u"I"_s);
    // An inclusion stays in its mode after a save with the fields emptied, unlike an alteration,
    // which returns to idle.
    EXPECT_EQ(visao.textos[u"Nome"_s], QString());

    // A refused check writes nothing.
    preencher(u"OUTRO"_s);
    // The count stays at 1, the supplier saved above, so the refusal must come before any write.
    checagens.valido = false;
    motor->BtOkClick();
    EXPECT_EQ(contagem(u"SELECT COUNT(*) FROM FORNECE"_s), 1);
}

TEST_F(MotorCadForne, AlteracaoDeUmFornecedorMostradoVoltaAoOcioso)
{
    fornecedor(u"000007"_s, u"SETE"_s);
    abre();
    // Stands for the row picked in the search; Voltacons reads it and shows that supplier in the
    // mode "P".
    pesquisa.escolhido = u"000007"_s;
    // The grid is made visible first so that the check below proves Voltacons hid it.
    visao.Mostrar(u"GridFornecedor"_s, true);
    motor->Voltacons();
    EXPECT_EQ(estado.Opcao, u"P"_s);
    EXPECT_TRUE(estado.RegistroNaTela);
    EXPECT_EQ(visao.textos[u"Nome"_s], u"SETE"_s);
    // The record in place of the search grid.
    EXPECT_FALSE(visao.Visivel(u"GridFornecedor"_s));
    EXPECT_TRUE(visao.Visivel(u"Nome"_s));
    EXPECT_FALSE(habilitado("BtInc"));
    EXPECT_TRUE(habilitado("BtAlt"));
    // With a record already on the screen the alteration skips the code and goes straight to the
    // name. From idle it would have to ask for a code first.
    motor->BtAltClick();
    EXPECT_EQ(visao.foco, u"Nome"_s);
    preencher(u"SETE NOVO"_s);
    DialogosRoteirizados dialogos;
    motor->BtOkClick();
    // An alteration keeps its code, so there is none to announce and the save is silent.
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(valor(u"SELECT NOME FROM FORNECE WHERE CODFORNEC = '000007'"_s), u"SETE NOVO"_s);
    EXPECT_EQ(estado.Opcao, QString());
    EXPECT_FALSE(estado.RegistroNaTela);
    EXPECT_EQ(visao.textos[u"Nome"_s], QString());
}

TEST_F(MotorCadForne, CancelarPerguntaNaInclusaoEAtivarGuardaOTrabalho)
{
    abre();
    motor->BtIncClick();
    visao.textos[u"Nome"_s] = u"METADE"_s;
    // Set to show both sides of the rule: coming back to the window must not drop the unfinished
    // work, while a confirmed cancel must reset this flag along with the fields.
    estado.Vinculo.Pendente = true;
    // Another window and back: the inclusion goes on.
    motor->FormActivate();
    EXPECT_EQ(estado.Opcao, u"I"_s);
    EXPECT_EQ(visao.textos[u"Nome"_s], u"METADE"_s);
    {
        DialogosRoteirizados dialogos;
        // Two refusals are queued because two questions follow, one from Cancel and one from the
        // attempt to close. Either refusal must leave the inclusion running.
        dialogos.responder(false).responder(false);
        motor->BtCancelarClick();
        // Closing the window asks the same.
        EXPECT_FALSE(motor->FormCloseQuery());
        EXPECT_THAT(dialogos.textos(), ElementsAre(u"Deseja realmente abortar esta operação?"_s,
                                                   u"Deseja realmente abortar esta operação?"_s));
    }
    EXPECT_EQ(estado.Opcao, u"I"_s);
    {
        DialogosRoteirizados dialogos;
        dialogos.responder(true);
        motor->BtCancelarClick();
    }
    EXPECT_EQ(estado.Opcao, QString());
    EXPECT_EQ(visao.textos[u"Nome"_s], QString());
    EXPECT_FALSE(estado.Vinculo.Pendente);
    EXPECT_FALSE(habilitado("Nome"));
}

TEST_F(MotorCadForne, ExclusaoPeloCodigoEOsClientesQueAImpedem)
{
    parametros(u"UPDATE PARACAD SET CODFORNECEMP = 'M'"_s);
    fornecedor(u"000007"_s, u"SETE"_s);
    fornecedor(u"000008"_s, u"OITO"_s);
    // The third argument ties this customer to supplier 000008, which is what blocks its deletion
    // further down.
    cliente(u"00000001"_s, u"UM"_s, u"000008"_s);
    abre();
    // Enter on the code of a supplier without movements: asked, deleted,
    // and the code asked again.
    motor->BtExcClick();
    EXPECT_EQ(visao.Status(0), u"Exclusão"_s);
    visao.textos[u"CodFornec"_s] = u"7"_s;
    {
        DialogosRoteirizados dialogos;
        dialogos.responder(true);
        // CodFornecExit acts only when the last key was Enter. The value also stays in force for
        // the second exit below, which does not set it again.
        estado.UltimaTecla = TMotorCadForne::kEnter;
        motor->CodFornecExit();
        EXPECT_THAT(dialogos.textos(), ElementsAre(u"Confirma a exclusão deste fornecedor?"_s));
    }
    EXPECT_EQ(contagem(u"SELECT COUNT(*) FROM FORNECE WHERE CODFORNEC = '000007'"_s), 0);
    // After a deletion the mode is kept and the field emptied, so several suppliers can be deleted
    // in a row. A refusal ends the mode instead, which is why BtExc has to be clicked again for
    // the last part.
    EXPECT_EQ(estado.Opcao, u"E"_s);
    EXPECT_EQ(visao.textos[u"CodFornec"_s], QString());
    EXPECT_EQ(visao.foco, u"CodFornec"_s);
    // A supplier a customer points to: the refusal, then idle.
    visao.textos[u"CodFornec"_s] = u"8"_s;
    {
        DialogosRoteirizados dialogos;
        motor->CodFornecExit();
        EXPECT_EQ(dialogos.textos().size(), 1);
    }
    EXPECT_EQ(contagem(u"SELECT COUNT(*) FROM FORNECE WHERE CODFORNEC = '000008'"_s), 1);
    EXPECT_EQ(estado.Opcao, QString());
    // Leaving the field with Tab checks nothing.
    motor->BtExcClick();
    visao.textos[u"CodFornec"_s] = u"8"_s;
    estado.UltimaTecla = 9;
    DialogosRoteirizados dialogos;
    motor->CodFornecExit();
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(MotorCadForne, Teclas)
{
    abre();
    // Every key-down is recorded and clears the second panel; key-up clears it.
    visao.DefinirStatus(1, u"dica"_s);
    EXPECT_TRUE(motor->FormKeyDown(TMotorCadForne::kF2));
    EXPECT_EQ(estado.UltimaTecla, TMotorCadForne::kF2);
    EXPECT_EQ(visao.Status(1), QString());
    // In the idle state F2 stands for BtInc. The click is checked through the view's record, and
    // the inclusion itself is started by a direct call afterwards.
    EXPECT_THAT(visao.cliques, ElementsAre(u"BtInc"_s));
    motor->FormKeyUp();
    EXPECT_EQ(estado.UltimaTecla, 0);

    motor->BtIncClick();
    // F2 in a field with a register of its own opens that register.
    visao.cliques.clear();
    visao.Focar(u"CodCidade"_s);
    motor->FormKeyDown(TMotorCadForne::kF2);
    visao.Focar(u"Nome"_s);
    motor->FormKeyDown(TMotorCadForne::kF2);
    // Two F2 presses give one click: the name has no register of its own, and during an inclusion
    // F2 no longer means BtInc.
    EXPECT_THAT(visao.cliques, ElementsAre(u"BtIncluiCidade"_s));
    // Enter walks on, except in the memo.
    motor->FormKeyDown(TMotorCadForne::kEnter);
    visao.Focar(u"Observacao"_s);
    EXPECT_FALSE(motor->FormKeyDown(TMotorCadForne::kEnter));
    // Two Enters but a single step forward. In the memo the key is returned as not handled and the
    // focus does not move on.
    EXPECT_THAT(porta.passos, ElementsAre(1));
    // F9 in an inclusion: the postal code.
    motor->FormKeyDown(120);
    EXPECT_EQ(visao.foco, u"Cep"_s);
    // Esc with a lookup open empties the field beside it.
    visao.textos[u"CodCidade"_s] = u"00012"_s;
    // An open lookup takes Esc before the form does, so this press only clears the city code and
    // the inclusion carries on without a question.
    porta.lista = u"MostraCidade"_s;
    motor->FormKeyDown(TMotorCadForne::kEsc);
    EXPECT_EQ(visao.textos[u"CodCidade"_s], QString());
    EXPECT_EQ(visao.foco, u"CodCidade"_s);
    EXPECT_EQ(estado.Opcao, u"I"_s);
    // Esc in the inclusion asks, then goes idle; idle, it closes.
    {
        DialogosRoteirizados dialogos;
        dialogos.responder(true);
        motor->FormKeyDown(TMotorCadForne::kEsc);
    }
    EXPECT_EQ(estado.Opcao, QString());
    // One Esc does one thing: the press that cancelled the inclusion must not also close the
    // window.
    EXPECT_EQ(porta.fechamentos, 0);
    motor->FormKeyDown(TMotorCadForne::kEsc);
    EXPECT_EQ(porta.fechamentos, 1);
    // F5 waiting for a code: the next search key.
    motor->BtAltClick();
    motor->FormKeyDown(116);
    EXPECT_EQ(pesquisa.chaves, 1);
}

// The free fields and the commission follow the settings, also when the
// fields come back from behind the search grid.
TEST_F(MotorCadForne, CamposLivresEComissaoSeguemOsParametrosAoVoltarDaPesquisa)
{
    struct Caso {
        const char* livre1;
        int comissao;
    };
    // Both settings are switched together, so comissao serves as the expected visibility of the
    // free field and of the commission alike. The second free field is off in both rows.
    for (const Caso& c : {Caso{"", 0}, Caso{"REGIAO", 1}}) {
        SCOPED_TRACE(c.comissao);
        parametros(u"UPDATE PARACAD SET CAMPOLIVREFORN1 = '%1', CAMPOLIVREFORN2 = '', COMISSAOFORNECEDOR = %2"_s.arg(
            QLatin1String(c.livre1), QString::number(c.comissao)));
        abre();
        // The first round checks what opening the form shows, the second what PCamposVisiveis
        // brings back after everything was hidden. Showing all fields without consulting the
        // settings would pass the first round and fail the second.
        for (int volta = 0; volta < 2; ++volta) {
            EXPECT_EQ(visao.Visivel(u"CampoLivre1"_s), c.comissao == 1);
            EXPECT_EQ(visao.Visivel(u"LbCampoLivre1"_s), c.comissao == 1);
            EXPECT_FALSE(visao.Visivel(u"CampoLivre2"_s));
            EXPECT_EQ(visao.Visivel(u"ComissaoPerc"_s), c.comissao == 1);
            EXPECT_EQ(visao.Visivel(u"LbComissao"_s), c.comissao == 1);
            motor->PCamposNaoVisiveis();
            EXPECT_FALSE(visao.Visivel(u"ComissaoPerc"_s));
            EXPECT_FALSE(visao.Visivel(u"LbCampoLivre1"_s));
            motor->PCamposVisiveis();
        }
        if (c.comissao == 1)
            EXPECT_EQ(visao.Texto(u"LbCampoLivre1"_s), u"REGIAO"_s);
    }
}

}  // namespace teste_registers_partners_motor_cad_forne_test
