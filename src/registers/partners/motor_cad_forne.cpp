/*
 * Runs the supplier register behind its window: a mode letter in estado_.Opcao ("I", "A", "E",
 * "C", "P", or empty when idle) decides what OK, Cancel and the function keys do. The mode buttons
 * set the letter and call PExecutaOpcao, which closes the bottom buttons and opens what the mode
 * needs. A typed code goes through FValidaCodigo, which loads the supplier with PMostraDados, and
 * BtOkClick then has the fields checked and hands the write to gravacao_. estado_.RegistroNaTela
 * tells whether a supplier is already shown, so that alteration and deletion act on it at once
 * instead of asking for a code. Cancelling or finishing passes through HabilitaOpcao, which
 * empties the mode and sets the buttons again from the access level and the offline setting.
 */
#include "registers/partners/motor_cad_forne.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/valores_login.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_texto.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/parceiros/fornecedores/fornecedor.h"
#include "model/pedidos/parceiros/fornecedores/fornecedor_dao.h"
#include "params/financeiro/paractb.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "refdata/localidades/cidades_dao.h"
#include "registers/partners/estado_cad_forne.h"
#include "registers/partners/topicos_cad_forne.h"
#include "registers/partners/visao_cad_forne.h"
#include "rotinas/conexao/parametros_da_conexao.h"
#include "rotinas/diarios/tratamento_offline.h"

#include <QLocale>
#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kAbortarMotorForne = u"Deseja realmente abortar esta operação?"_s;
const QString kConfirmacaoMotorForne = u"Confirmação"_s;
const QString kAlertaMotorForne = u"Alerta"_s;
const QString kDadosMotorForne = u"Dados"_s;
const QString kMascaraCnpjMotorForne = u"99.999.999/9999-99;0;_"_s;
const QString kMascaraCpfMotorForne = u"999.999.999-99;0;_"_s;

// Key numbers as FormKeyDown receives them: Windows virtual-key codes, running from 114 for F3,
// not Qt::Key values. A caller with a Qt key event has to convert before calling.
constexpr int kF3MotorForne = 114;
constexpr int kF4MotorForne = 115;
constexpr int kF5MotorForne = 116;
constexpr int kF6MotorForne = 117;
constexpr int kF7MotorForne = 118;
constexpr int kF8MotorForne = 119;
constexpr int kF9MotorForne = 120;
constexpr int kF11MotorForne = 122;
constexpr int kF12MotorForne = 123;

// The record's controls that open and close with the fields and have no
// rule of their own.
const QStringList kCamposMotorForne = {
    u"Nome"_s,         u"NomeFantasia"_s,  u"CodTipo"_s,         u"MostraTipoFor"_s, u"BtIncTipoFor"_s,
    u"Endereco"_s,     u"Complemento"_s,   u"Numero"_s,          u"Bairro"_s,        u"Estado"_s,
    u"CodCidade"_s,    u"MostraCidade"_s,  u"BtIncluiCidade"_s,  u"Cep"_s,           u"btnCep"_s,
    u"Fone"_s,         u"Fax"_s,           u"Celular"_s,         u"CodTipoPes"_s,    u"MostraTipoPes"_s,
    u"CGCCPF"_s,       u"InscEst"_s,       u"InscMun"_s,         u"Contato"_s,       u"HomePage"_s,
    u"EMail"_s,        u"Observacao"_s,    u"CampoLivre1"_s,     u"CampoLivre2"_s,   u"TipoFornec"_s,
    u"MostraTipoFornec"_s, u"ComissaoPerc"_s, u"cmbIdentificacao"_s, u"CodCliente"_s, u"BtIncluirCliente"_s,
    u"LbContaRedu"_s,  u"ContaRedu"_s,     u"MostraCtCtBred"_s,  u"BtIncCtContabil"_s, u"LbContaCx"_s,
    u"ContaCx"_s,      u"MostraCx"_s,      u"BtIncContaCx"_s,    u"cmbCtbr"_s,       u"cmbRegime"_s,
};

// Of those, the ones the settings show or hide.
const QStringList kCamposParametrosMotorForne = {u"CampoLivre1"_s, u"CampoLivre2"_s, u"ComissaoPerc"_s};

// The edits whose text the screen empties (the lists and the check box
// have rules of their own).
const QStringList kTextosMotorForne = {
    u"CodFornec"_s,  u"Nome"_s,        u"NomeFantasia"_s, u"CodTipo"_s,     u"MostraTipoFor"_s, u"Endereco"_s,
    u"Complemento"_s, u"Numero"_s,     u"Bairro"_s,       u"Estado"_s,      u"CodCidade"_s,     u"MostraCidade"_s,
    u"Cep"_s,        u"Fone"_s,        u"Fax"_s,          u"Celular"_s,     u"CodTipoPes"_s,    u"MostraTipoPes"_s,
    u"CGCCPF"_s,     u"InscEst"_s,     u"InscMun"_s,      u"Contato"_s,     u"HomePage"_s,      u"EMail"_s,
    u"Observacao"_s, u"CampoLivre1"_s, u"CampoLivre2"_s,  u"TipoFornec"_s,  u"CodCliente"_s,    u"MostraCliente"_s,
    u"ContaRedu"_s,  u"MostraCtCtBred"_s, u"ContaCx"_s,   u"MostraCx"_s,    u"pnlNomeFornecedor"_s,
};

// The plain edits OK trims (the masked and numeric ones and the memo are
// left as typed).
const QStringList kEditsSimplesMotorForne = {
    u"Nome"_s,    u"NomeFantasia"_s, u"CodTipo"_s, u"Endereco"_s, u"Complemento"_s, u"Numero"_s,
    u"Bairro"_s,  u"Estado"_s,       u"CodCidade"_s, u"CodTipoPes"_s, u"InscEst"_s, u"InscMun"_s,
    u"Contato"_s, u"HomePage"_s,     u"EMail"_s,   u"CampoLivre1"_s, u"CampoLivre2"_s, u"TipoFornec"_s,
    u"CodCliente"_s, u"ContaRedu"_s, u"CodFornec"_s,
};

// The bottom buttons a mode closes.
const QStringList kBotoesModoMotorForne = {u"BtAlt"_s,   u"BtExc"_s,      u"BtCons"_s,     u"BtPesq"_s,
                                           u"BtInc"_s,   u"BtLista"_s,    u"BtSele"_s,     u"BtEtiquetas"_s,
                                           u"BtAnterior"_s, u"BtProximo"_s, u"btnRecuperaCNPJ"_s};

// The lookup lists Esc closes, each with the field beside it.
const QList<QPair<QString, QString>> kListasMotorForne = {
    {u"MostraTipoFor"_s, u"CodTipo"_s},     {u"MostraCidade"_s, u"CodCidade"_s},
    {u"MostraTipoPes"_s, u"CodTipoPes"_s},  {u"MostraCtCtBred"_s, u"ContaRedu"_s},
    {u"MostraCx"_s, u"ContaCx"_s},          {u"MostraTipoFornec"_s, u"TipoFornec"_s},
};

// The fields whose F2 opens the register of what they hold, by its button.
const QList<QPair<QString, QString>> kRegistrosF2MotorForne = {
    {u"CodTipo"_s, u"BtIncTipoFor"_s},
    {u"CodCidade"_s, u"BtIncluiCidade"_s},
    {u"ContaRedu"_s, u"BtIncCtContabil"_s},
    {u"ContaCx"_s, u"BtIncContaCx"_s},
};

QString formataTelefoneMotorForne(const QString& Texto)
{
    return FFormataTelefone(Texto);
}

}  // namespace

// gravacao_ is given the same view, state and connection as this class, so a mode or link set here
// is what the save works with. It is built from the Topicos parameter, not from topicos_, and
// therefore does not depend on the order in which the members are declared.
TMotorCadForne::TMotorCadForne(IVisaoCadForne& Visao, TEstadoCadForne& Estado, IPortaMotorCadForne& Porta,
                               TTopicosCadForne Topicos, TCustomConnection* Conexao)
    : visao_(Visao), estado_(Estado), porta_(Porta), topicos_(Topicos), conexao_(Conexao),
      gravacao_(Visao, Estado, Conexao,
                TTopicosGravacaoFornecedor{Topicos.Contas, Topicos.ContatosLinhas, Topicos.Vinculo, Topicos.GuardaB2B,
                                           Topicos.Caracteristica})
{
}

// Reads the setting afresh on each call. This file tests two values: "M" opens the code field for
// typing, and "S" keeps alteration and deletion open away from the offline server. Without a
// PARACAD record the result is empty and counts as neither.
QString TMotorCadForne::codFornecEmp()
{
    const auto paracad = ParametrosDaConexao(conexao_)->RetornaParacad();
    return paracad ? paracad->GetCodfornecemp().trimmed() : QString();
}

// True when offline integration is in use and this installation is not its server. The
// dynamic_cast gives a null pointer when the connection is not a TSQLConnection.
bool TMotorCadForne::offlineForaDoServidor()
{
    TTratamentoOffline offline(dynamic_cast<TSQLConnection*>(conexao_));
    return offline.UtilizaOffline() && !offline.EhServidor();
}

// Lets a shortcut key do no more than its button could: a key pressed while the mode or the access
// level has the button closed or hidden does nothing.
void TMotorCadForne::clicarSeDisponivel(const QString& Botao)
{
    if (visao_.Habilitado(Botao) && visao_.Visivel(Botao))
        visao_.Clicar(Botao);
}

// ---------------------------------------------------------------- lifecycle

void TMotorCadForne::FormCreate()
{
    // The lists are filled before PCamposLimpa, which selects entries in them by index. The order
    // of the items matters, because PMostraDados and PCamposEnabled work with positions: in
    // cmbRegime, for example, position 2 is "REGIME NORMAL".
    estado_.PesquisaPorCgc = false;
    estado_.PesquisaPorFantasia = false;
    visao_.DefinirItens(u"MostraTipoPes"_s, {u"Física"_s, u"Jurídica"_s});
    visao_.DefinirItens(u"MostraTipoFornec"_s, {u"1 - ME"_s, u"2 - EPP"_s, u"3 - MPR"_s, u"4 - PRPP"_s, u"5 - PR"_s,
                                                u"6 - OUTROS"_s, u"7 - LTDA"_s});
    visao_.DefinirItens(u"cmbIdentificacao"_s, {u"Comum"_s, u"Seguradora"_s});
    visao_.DefinirItens(u"cmbRegime"_s, {u"SIMPLES NACIONAL"_s, u"SIMPLES NACIONAL COM EXCESSO SUBLIMITE DE RECEITA BRUTA"_s,
                                         u"REGIME NORMAL"_s});
    visao_.DefinirItens(u"cmbDetalhe"_s, {QString(), u"LUCRO REAL"_s, u"LUCRO PRESUMIDO"_s});
    PCamposLimpa();
    for (const QString& c : {u"CodCliente"_s, u"MostraCliente"_s, u"BtIncluirCliente"_s, u"BtImportar"_s})
        visao_.Mostrar(c, true);
    // The mode is left empty here, so the first FormActivate calls HabilitaOpcao and sets the
    // buttons.
    camposDosParametros();
    estado_.Opcao.clear();
    topicos_.Caracteristica.Mostrar(99);
    PCamposNaoEnabled();
}

// Acts only while idle. Coming back to the window in the middle of an inclusion or alteration must
// not run HabilitaOpcao, which would drop the mode and close OK.
void TMotorCadForne::FormActivate()
{
    if (estado_.Opcao.isEmpty())
        HabilitaOpcao();
}

// Asks before closing only in the two modes where something may have been typed; the answer
// decides whether the window closes.
bool TMotorCadForne::FormCloseQuery()
{
    if (estado_.Opcao == u"I"_s || estado_.Opcao == u"A"_s)
        return TMessageUtil::PerguntarPadraoNao(kAbortarMotorForne, kConfirmacaoMotorForne);
    return true;
}

// ----------------------------------------------------------------- rights

void TMotorCadForne::HabilitaOpcao()
{
    // Clearing this along with the mode matters: if it stayed true, the next BtAltClick or
    // BtExcClick would act on a supplier that is no longer shown.
    estado_.RegistroNaTela = false;
    estado_.Opcao.clear();
    visao_.DefinirStatus(0, QString());
    for (const QString& b : {u"BtOk"_s, u"BtCancelar"_s, u"BtImportar"_s, u"BtAnterior"_s, u"BtProximo"_s})
        visao_.Habilitar(b, false);
    const QString nivel = porta_.NivelAcesso();
    const auto poe = [this](const QStringList& Botoes, bool Sim) {
        for (const QString& b : Botoes)
            visao_.Habilitar(b, Sim);
    };
    if (nivel == u"3"_s || nivel == u"2"_s) {
        poe({u"BtInc"_s, u"BtAlt"_s, u"BtCons"_s, u"BtPesq"_s, u"BtLista"_s, u"BtSele"_s, u"BtEtiquetas"_s}, true);
        visao_.Habilitar(u"BtExc"_s, nivel == u"3"_s);
        visao_.Focar(u"BtInc"_s);
    } else if (nivel == u"1"_s) {
        poe({u"BtInc"_s, u"BtAlt"_s, u"BtExc"_s, u"BtLista"_s, u"BtSele"_s}, false);
        poe({u"BtCons"_s, u"BtPesq"_s}, true);
        visao_.Focar(u"BtCons"_s);
    }
    // Such suppliers are kept on the integration's server only.
    if (offlineForaDoServidor() && codFornecEmp() != u"S"_s) {
        poe({u"BtInc"_s, u"BtAlt"_s, u"BtExc"_s}, false);
        visao_.Focar(u"BtCons"_s);
    }
}

// Opens alteration and deletion for the supplier on screen. PExecutaOpcao has closed both buttons
// by then, so the level only needs to open them: "3" opens both, "2" only BtAlt. The offline rules
// then close again what this installation may not do.
void TMotorCadForne::PTestaPermissao()
{
    const QString nivel = porta_.NivelAcesso();
    if (nivel == u"3"_s) {
        visao_.Habilitar(u"BtAlt"_s, true);
        visao_.Habilitar(u"BtExc"_s, true);
    } else if (nivel == u"2"_s) {
        visao_.Habilitar(u"BtAlt"_s, true);
    }
    if (!offlineForaDoServidor())
        return;
    if (codFornecEmp() != u"S"_s) {
        visao_.Habilitar(u"BtAlt"_s, false);
        visao_.Habilitar(u"BtExc"_s, false);
        if (estado_.Opcao == u"E"_s) {
            TMessageUtil::MostrarAlerta(u"Não é possível excluir este fornecedor pois existe integração offline e o "
                                        u"mesmo só poderá ser excluído no servidor."_s);
            BtCancelarClick();
        }
        return;
    }
    // With "S", deletion is limited to suppliers of the branch logged in, told by the first two
    // characters of the code: with branch "01", code "020015" closes BtExc while "010015" leaves
    // it alone. BtAlt is not touched by this test.
    const QString codigo = visao_.Texto(u"CodFornec"_s).trimmed();
    if (!codigo.isEmpty() && codigo.left(2) != ValoresLogin().FilialLogada) {
        visao_.Habilitar(u"BtExc"_s, false);
        if (estado_.Opcao == u"E"_s) {
            TMessageUtil::MostrarAlerta(
                u"Não é possível excluir este fornecedor pois o mesmo não pertence a esta filial."_s);
            BtCancelarClick();
        }
    }
}

// ------------------------------------------------------------------ modes

void TMotorCadForne::PExecutaOpcao()
{
    visao_.Habilitar(u"BtCancelar"_s, true);
    for (const QString& b : kBotoesModoMotorForne)
        visao_.Habilitar(b, false);
    topicos_.ContatosLinhas.Habilitar(false);
    const QString& op = estado_.Opcao;
    if (op == u"I"_s) {
        visao_.DefinirStatus(0, u"Inclusão"_s);
        visao_.Habilitar(u"BtOk"_s, true);
        visao_.Habilitar(u"BtImportar"_s, true);
        PCamposEnabled();
        // Has to follow PCamposEnabled, which opens this check box for level "3"; a new supplier
        // cannot be entered as deactivated.
        visao_.Habilitar(u"Desativado"_s, false);
        PCamposLimpa();
        // The code field is open for typing only under "M"; otherwise the focus starts at the
        // document number.
        visao_.Focar(codFornecEmp() != u"M"_s ? u"CGCCPF"_s : u"CodFornec"_s);
    } else if (op == u"A"_s) {
        visao_.DefinirStatus(0, u"Alteração"_s);
        if (estado_.RegistroNaTela) {
            PCamposEnabled();
            visao_.Focar(u"Nome"_s);
            // Closed with the other mode buttons above, it reopens only for a company ("J").
            visao_.Habilitar(u"btnRecuperaCNPJ"_s, visao_.Texto(u"CodTipoPes"_s).trimmed() == u"J"_s);
        } else {
            visao_.Habilitar(u"BtOk"_s, true);
            PCamposLimpa();
            visao_.Habilitar(u"CodFornec"_s, true);
            visao_.Focar(u"CodFornec"_s);
        }
    } else if (op == u"E"_s) {
        visao_.DefinirStatus(0, u"Exclusão"_s);
        if (estado_.RegistroNaTela) {
            PExclui();
        } else {
            PCamposLimpa();
            visao_.Habilitar(u"BtOk"_s, true);
            visao_.Habilitar(u"CodFornec"_s, true);
            visao_.Focar(u"CodFornec"_s);
        }
    } else if (op == u"C"_s) {
        visao_.DefinirStatus(0, u"Consulta"_s);
        visao_.DefinirStatus(1, u"Para procurar pelo CNPJ/CPF aperte F5"_s);
        visao_.Habilitar(u"BtOk"_s, true);
        PCamposLimpa();
        visao_.Habilitar(u"CodFornec"_s, true);
        visao_.Focar(u"CodFornec"_s);
    }
}

// Opens the record for editing. Deactivation takes level "3", the code field needs "M", and the
// credits stay closed during an inclusion. Callers that want something closed must close it after
// this call, as FValidaCodigo does with CodFornec.
void TMotorCadForne::PCamposEnabled()
{
    for (const QString& c : kCamposMotorForne)
        visao_.Habilitar(c, true);
    porta_.DefinirObservacaoSomenteLeitura(false);
    visao_.Habilitar(u"BtOk"_s, true);
    visao_.Habilitar(u"BtCancelar"_s, true);
    visao_.Habilitar(u"Desativado"_s, porta_.NivelAcesso() == u"3"_s);
    visao_.Habilitar(u"CodFornec"_s, codFornecEmp() == u"M"_s);
    topicos_.Historico.HabilitarCreditos(estado_.Opcao != u"I"_s);
    topicos_.ContatosLinhas.Habilitar(true);
    const auto paractb = ParametrosDaConexao(conexao_)->RetornaParactb();
    // Kept for F12: FormKeyDown opens the list of accounts by branch only while this is true.
    // PCamposNaoEnabled sets it back to false, so the key is dead outside editing.
    botaoContasFiliais_ = paractb && paractb->GetContasporfilial() == u"S"_s;
    // The detail applies to position 2 of cmbRegime, "REGIME NORMAL"; with another regime, or none
    // (-1), it stays closed.
    visao_.Habilitar(u"cmbDetalhe"_s, visao_.Indice(u"cmbRegime"_s) == 2);
}

// Closes the record for typing. CodFornec closes as well, and that has an effect on OK:
// FValidaCodigo accepts at once when the field is closed. The bottom buttons are left to the
// caller.
void TMotorCadForne::PCamposNaoEnabled()
{
    for (const QString& c : kCamposMotorForne)
        visao_.Habilitar(c, false);
    porta_.DefinirObservacaoSomenteLeitura(true);
    for (const QString& c : {u"Desativado"_s, u"CodFornec"_s, u"btnRecuperaCNPJ"_s, u"cmbDetalhe"_s})
        visao_.Habilitar(c, false);
    topicos_.Historico.HabilitarCreditos(false);
    topicos_.ContatosLinhas.Habilitar(false);
    botaoContasFiliais_ = false;
}

// Empties the screen and the topics' lists but leaves estado_ alone. The mode, RegistroNaTela and
// CodigoMostrar survive it, so a caller going back to idle has to reset them itself, as
// voltaAoOcioso does.
void TMotorCadForne::PCamposLimpa()
{
    for (const QString& c : kTextosMotorForne)
        visao_.DefinirTexto(c, QString());
    visao_.DefinirTexto(u"Desativado"_s, u"N"_s);
    visao_.Mostrar(u"lbDesativado"_s, false);
    // Goes back to the first entry, "Comum", while the lists below go to -1, nothing chosen.
    visao_.DefinirIndice(u"cmbIdentificacao"_s, 0);
    for (const QString& c : {u"MostraTipoFornec"_s, u"cmbRegime"_s, u"cmbDetalhe"_s, u"MostraTipoPes"_s})
        visao_.DefinirIndice(c, -1);
    visao_.DefinirTexto(u"ComissaoPerc"_s, u"0,00"_s);
    topicos_.ContatosLinhas.Limpar();
    topicos_.Contas.Limpar();
    topicos_.Historico.Limpar();
    visao_.MostrarAba(kDadosMotorForne);
}

// The three fields governed by PARACAD are skipped in the loop, since showing them here would
// bring up fields the installation does not use; camposDosParametros decides about them.
void TMotorCadForne::PCamposVisiveis()
{
    for (const QString& c : kCamposMotorForne)
        if (!kCamposParametrosMotorForne.contains(c))
            visao_.Mostrar(c, true);
    camposDosParametros();
    visao_.Mostrar(u"PageFornece"_s, true);
}

// An empty label hides both the label and its field. Without a PARACAD record both free fields and
// the commission are hidden. PMostraDados loads the free fields only when they are visible, so
// this has to run before a supplier is shown.
void TMotorCadForne::camposDosParametros()
{
    // The free fields stand with their PARACAD labels, the commission by
    // its switch.
    const auto paracad = ParametrosDaConexao(conexao_)->RetornaParacad();
    const QString livre1 = paracad ? paracad->GetCampolivreforn1().trimmed() : QString();
    const QString livre2 = paracad ? paracad->GetCampolivreforn2().trimmed() : QString();
    visao_.Mostrar(u"LbCampoLivre1"_s, !livre1.isEmpty());
    visao_.Mostrar(u"CampoLivre1"_s, !livre1.isEmpty());
    visao_.DefinirTexto(u"LbCampoLivre1"_s, livre1);
    visao_.Mostrar(u"LbCampoLivre2"_s, !livre2.isEmpty());
    visao_.Mostrar(u"CampoLivre2"_s, !livre2.isEmpty());
    visao_.DefinirTexto(u"LbCampoLivre2"_s, livre2);
    const bool comissao = paracad && paracad->GetComissaofornecedor() == 1;
    visao_.Mostrar(u"LbComissao"_s, comissao);
    visao_.Mostrar(u"ComissaoPerc"_s, comissao);
}

void TMotorCadForne::PCamposNaoVisiveis()
{
    for (const QString& c : kCamposMotorForne)
        visao_.Mostrar(c, false);
    for (const QString& c : {u"LbCampoLivre1"_s, u"LbCampoLivre2"_s, u"LbComissao"_s})
        visao_.Mostrar(c, false);
    // The tabs go with the fields: the search grid takes the window.
    visao_.Mostrar(u"PageFornece"_s, false);
}

// ------------------------------------------------------------------ code

bool TMotorCadForne::FValidaCodigo(bool DoOk)
{
    const QString campo = u"CodFornec"_s;
    // A closed field means that the code is already settled or is not typed by the user, so there
    // is nothing to check and OK may go on.
    if (!visao_.Habilitado(campo))
        return true;
    const QString texto = visao_.Texto(campo).trimmed();
    const auto recusa = [&](const QString& Mensagem, bool Limpa) {
        TMessageUtil::MostrarAlerta(Mensagem, nullptr, kAlertaMotorForne);
        if (Limpa)
            visao_.DefinirTexto(campo, QString());
        visao_.Focar(campo);
        return false;
    };
    if (texto.isEmpty())
        return recusa(u"Código do fornecedor não pode ficar em branco."_s, false);
    static const QRegularExpression soDigitos(u"^[0-9]+$"_s);
    if (!soDigitos.match(texto).hasMatch())
        return recusa(u"Código inválido (caracteres não numéricos)."_s, true);
    // The code is written back in its six-position form, so the search here and the later reads of
    // the field use the same text.
    const QString cod = FStrZero(texto, 6);
    visao_.DefinirTexto(campo, cod);
    const bool achado = TFornecedorDaoImpl(conexao_).RetornaFornecedor(cod) != nullptr;
    const QString& op = estado_.Opcao;
    // Inclusion is the one mode where not finding the supplier is right; further down it refuses a
    // code that was found.
    if (!achado && op != u"I"_s)
        return recusa(u"Fornecedor não cadastrado."_s, true);
    const bool digitado = codFornecEmp() == u"M"_s;
    const bool semNome = visao_.Texto(u"Nome"_s).trimmed().isEmpty();
    if (op == u"I"_s) {
        if (achado)
            return recusa(u"Código já cadastrado."_s, true);
        return true;
    }
    if (op == u"A"_s) {
        // Reloading would overwrite what the user has typed. With typed codes the supplier is
        // loaded on leaving the field and not on OK; otherwise an empty name is the sign that
        // nothing has been loaded yet.
        if (digitado ? !DoOk : semNome)
            PMostraDados();
        PCamposEnabled();
        // Must come after PCamposEnabled, which opens the field again under "M". Once it is
        // closed, the next OK passes the first test of this method and reaches the save.
        visao_.Habilitar(campo, false);
        visao_.Focar(u"Nome"_s);
        // Without typed codes this stops the first OK, which has only loaded the supplier; the
        // second OK saves.
        return digitado;
    }
    if (op == u"E"_s) {
        if (digitado || semNome)
            PMostraDados();
        PExclui();
        // PExclui has already dealt with the deletion and set the next state of the window, so OK
        // must not continue.
        return false;
    }
    if (op == u"C"_s) {
        if (semNome)
            PMostraDados();
        // From here BtAltClick and BtExcClick work on the supplier shown, without asking for its
        // code again.
        estado_.RegistroNaTela = true;
        visao_.Habilitar(u"BtOk"_s, false);
        PTestaPermissao();
        PCamposNaoEnabled();
        // The memo scrolls, but takes no typing.
        visao_.Habilitar(u"Observacao"_s, true);
        visao_.Focar(u"BtCancelar"_s);
        return digitado;
    }
    return true;
}

// Validates only when the field is left with Enter. FormKeyDown stores the key before it moves the
// focus, and FormKeyUp clears it, so leaving with the mouse or Tab, for instance to reach Cancel,
// brings no message.
void TMotorCadForne::CodFornecExit()
{
    if (estado_.UltimaTecla == kEnter)
        FValidaCodigo(false);
}

// ------------------------------------------------------------------ showing

void TMotorCadForne::PMostraDados()
{
    QString cod = visao_.Texto(u"CodFornec"_s).trimmed();
    // CodigoMostrar wins over the typed code. It has to be cleared when the work with a supplier
    // ends, or the next typed code would show the old one; voltaAoOcioso does so.
    if (!estado_.CodigoMostrar.isEmpty()) {
        estado_.CodigoMostrar = FStrZero(estado_.CodigoMostrar, 6);
        cod = estado_.CodigoMostrar;
    }
    const auto f = TFornecedorDaoImpl(conexao_).RetornaFornecedor(cod);
    if (!f)
        return;
    const bool desativado = f->GetAtivo().trimmed() == u"N"_s;
    visao_.Mostrar(u"lbDesativado"_s, desativado);
    visao_.DefinirTexto(u"Desativado"_s, desativado ? u"S"_s : u"N"_s);
    visao_.DefinirCor(u"Desativado"_s, desativado ? QColor(Qt::red) : QColor());
    const auto poe = [this](const char16_t* Controle, const QString& Valor) {
        visao_.DefinirTexto(QString::fromUtf16(Controle), Valor.trimmed());
    };
    poe(u"CodFornec", f->GetCodfornec());
    poe(u"Nome", f->GetNome());
    poe(u"NomeFantasia", f->GetNomefantasia());
    poe(u"CodTipo", f->GetCodtipo());
    poe(u"Endereco", f->GetEndereco());
    poe(u"Complemento", f->GetComplemento());
    poe(u"Numero", f->GetNumero());
    poe(u"Bairro", f->GetBairro());
    poe(u"Estado", f->GetEstado());
    const QString cidade = f->GetCodcidade().trimmed();
    poe(u"CodCidade", cidade.isEmpty() ? QString() : FStrZero(cidade, 5));
    poe(u"MostraCidade", cidade.isEmpty() ? QString() : TCidadesDao(conexao_).RetornaNomeCidade(FStrZero(cidade, 5)));
    poe(u"Cep", f->GetCep());
    poe(u"Fone", formataTelefoneMotorForne(f->GetFone()));
    poe(u"Fax", formataTelefoneMotorForne(f->GetFax()));
    poe(u"Celular", formataTelefoneMotorForne(f->GetCelular()));
    const QString pessoa = f->GetPessoa_fj().trimmed();
    poe(u"CodTipoPes", pessoa);
    visao_.DefinirIndice(u"MostraTipoPes"_s, pessoa == u"F"_s ? 0 : pessoa == u"J"_s ? 1 : -1);
    poe(u"Contato", f->GetContato());
    poe(u"HomePage", f->GetHomepage());
    poe(u"EMail", f->GetEmail());
    poe(u"InscMun", f->GetInscmunicipal());
    const QString cliente = f->GetCodcliente().trimmed();
    poe(u"CodCliente", cliente);
    poe(u"MostraCliente", cliente.isEmpty() ? QString() : TClienteDao(conexao_).RetornaNome(cliente).value_or(QString()));
    // The mask is set before the number goes in. Any person type other than "F", blank included,
    // gets the CNPJ mask.
    visao_.DefinirMascara(u"CGCCPF"_s, pessoa == u"F"_s ? kMascaraCpfMotorForne : kMascaraCnpjMotorForne);
    poe(u"CGCCPF", f->GetCgccpf());
    poe(u"InscEst", f->GetInscest());
    if (visao_.Visivel(u"CampoLivre1"_s))
        poe(u"CampoLivre1", f->GetCampolivre1());
    if (visao_.Visivel(u"CampoLivre2"_s))
        poe(u"CampoLivre2", f->GetCampolivre2());
    const QString tipo = f->GetTipofornece().trimmed();
    poe(u"TipoFornec", tipo);
    // The stored type counts from 1 and the list from 0: "3" selects position 2, "3 - MPR". Text
    // that is not a number converts to 0 and so gives -1, nothing chosen.
    visao_.DefinirIndice(u"MostraTipoFornec"_s, tipo.isEmpty() ? -1 : tipo.toInt() - 1);
    visao_.DefinirTexto(u"Observacao"_s, f->GetObservacao());
    poe(u"ContaCx", f->GetContacx());
    poe(u"ContaRedu", f->GetCtctbred());
    // Written the Brazilian way whatever the system's locale: 5.5 shows as "5,50".
    visao_.DefinirTexto(u"ComissaoPerc"_s, QLocale(QLocale::Portuguese, QLocale::Brazil).toString(f->GetComissao(), 'f', 2));
    visao_.DefinirIndice(u"cmbIdentificacao"_s, f->GetIdentificacao());
    topicos_.Caracteristica.Mostrar(f->GetCaracteristica_Tributaria());
    const int regime = f->GetRegimeTributario();
    const int detalhe = f->GetDetalhe_Regime();
    // 99 in either of these two columns is shown as no choice (-1); other values are used as list
    // positions directly.
    visao_.DefinirIndice(u"cmbRegime"_s, regime == 99 ? -1 : regime);
    visao_.DefinirIndice(u"cmbDetalhe"_s, detalhe == 99 ? -1 : detalhe);
    visao_.DefinirTexto(u"pnlNomeFornecedor"_s, f->GetCodfornec().trimmed() + u" - "_s + f->GetNome().trimmed());
    const QString codigo = f->GetCodfornec().trimmed();
    topicos_.Contas.Mostrar(codigo);
    topicos_.ContatosLinhas.Mostrar(codigo);
    topicos_.Historico.Mostrar(codigo);
    const QString& op = estado_.Opcao;
    if (op == u"C"_s || op == u"P"_s) {
        visao_.Habilitar(u"BtAnterior"_s, true);
        visao_.Habilitar(u"BtProximo"_s, true);
        PTestaPermissao();
        topicos_.Historico.HabilitarCreditos(true);
    }
}

// Brings the supplier chosen in the search grid back to the record view. With no row chosen it
// does nothing and the grid stays.
void TMotorCadForne::Voltacons()
{
    const QString cod = topicos_.Pesquisa.CodigoEscolhido();
    if (cod.isEmpty())
        return;
    visao_.DefinirTexto(u"CodFornec"_s, cod);
    visao_.DefinirStatus(0, u"Consulta"_s);
    visao_.DefinirStatus(1, QString());
    // The fields must be visible before PMostraDados runs, because it skips a free field that is
    // hidden.
    PCamposVisiveis();
    for (const QString& c : {u"LbNomeFornec"_s, u"GridFornecedor"_s, u"cbTipoPesq"_s, u"EdtPesquisa"_s,
                             u"BtLocalizar"_s, u"chkContendo"_s})
        visao_.Mostrar(c, false);
    PCamposNaoEnabled();
    PMostraDados();
    visao_.Habilitar(u"BtOk"_s, false);
    visao_.Habilitar(u"BtImportar"_s, false);
    visao_.Habilitar(u"BtCancelar"_s, true);
    for (const QString& b : {u"BtInc"_s, u"BtAlt"_s, u"BtExc"_s, u"BtCons"_s, u"BtPesq"_s, u"BtLista"_s, u"BtSele"_s,
                             u"BtEtiquetas"_s, u"BtSair"_s, u"BtOk"_s, u"BtCancelar"_s, u"BtImportar"_s})
        visao_.Mostrar(b, true);
    visao_.Mostrar(u"BtVoltar"_s, false);
    PTestaPermissao();
    for (const QString& b : {u"BtInc"_s, u"BtPesq"_s, u"BtLista"_s, u"BtSele"_s, u"BtEtiquetas"_s, u"BtCons"_s})
        visao_.Habilitar(b, false);
    // "P" with a record on screen is the state after a search: BtAltClick and BtExcClick then
    // start directly on this supplier.
    estado_.Opcao = u"P"_s;
    estado_.RegistroNaTela = true;
    visao_.Focar(u"BtCancelar"_s);
    visao_.MostrarAba(kDadosMotorForne);
}

// --------------------------------------------------------------- deletion

void TMotorCadForne::PExclui()
{
    if (gravacao_.PExclui(porta_.NivelAcessoForm()) == TGravacaoFornecedor::TFimExclusao::VinculadoACliente) {
        BtCancelarClick();
        return;
    }
    if (estado_.RegistroNaTela)
        BtCancelarClick();
    else
        PExecutaOpcao();
}

// ---------------------------------------------------------------- buttons

void TMotorCadForne::BtIncClick()
{
    estado_.Opcao = u"I"_s;
    PExecutaOpcao();
}

void TMotorCadForne::BtAltClick()
{
    visao_.MostrarAba(kDadosMotorForne);
    estado_.Opcao = u"A"_s;
    PExecutaOpcao();
}

void TMotorCadForne::BtExcClick()
{
    estado_.Opcao = u"E"_s;
    PExecutaOpcao();
}

void TMotorCadForne::BtConsClick()
{
    estado_.Opcao = u"C"_s;
    PExecutaOpcao();
}

// Trims each edit and reduces runs of spaces to one: "  Casa   Azul " becomes "Casa Azul". The
// view is written only when the text changes, so untouched fields are not set again.
void TMotorCadForne::removeEspacos()
{
    static const QRegularExpression brancos(u" {2,}"_s);
    for (const QString& c : kEditsSimplesMotorForne) {
        const QString antes = visao_.Texto(c);
        QString depois = antes.trimmed();
        depois.replace(brancos, u" "_s);
        if (depois != antes)
            visao_.DefinirTexto(c, depois);
    }
}

// In search mode OK means picking the row. Otherwise the spaces go first, so that the checks and
// the save read the cleaned text, then the code and the fields are checked in that order.
// Consultation has no branch below, its work being done inside FValidaCodigo.
void TMotorCadForne::BtOkClick()
{
    if (estado_.Opcao == u"P"_s) {
        Voltacons();
        return;
    }
    visao_.MostrarAba(kDadosMotorForne);
    removeEspacos();
    if (topicos_.Contas.ListaAberta())
        topicos_.Contas.FecharLista();
    if (!FValidaCodigo(true) || !topicos_.Checagens.FValidaCampos())
        return;
    const QString op = estado_.Opcao;
    if (op == u"I"_s) {
        // Asked before anything is written; the link it decides goes into
        // the save.
        topicos_.Checagens.PDecideVinculoCliente();
        // After a successful inclusion the mode starts again with an empty screen for the next
        // supplier. When it fails, the typed data stays in place.
        if (gravacao_.PInclui())
            PExecutaOpcao();
    } else if (op == u"A"_s) {
        topicos_.Checagens.PDecideVinculoCliente();
        if (!gravacao_.PAltera())
            return;
        // A supplier that was already shown returns the window to idle; one reached by typing its
        // code leads to the prompt for the next code.
        if (estado_.RegistroNaTela) {
            PCamposLimpa();
            PCamposNaoEnabled();
            HabilitaOpcao();
            estado_.CodigoMostrar.clear();
        } else {
            PExecutaOpcao();
        }
    } else if (op == u"E"_s) {
        if (estado_.RegistroNaTela)
            Voltacons();
        else
            PExecutaOpcao();
    }
}

// The way back to idle shared by Cancel and Esc. It asks nothing, so the caller must have
// confirmed first. It also clears the code to show and the customer link decision, so that neither
// reaches the next supplier.
void TMotorCadForne::voltaAoOcioso()
{
    if (topicos_.Contas.ListaAberta())
        topicos_.Contas.FecharLista();
    PCamposLimpa();
    PCamposNaoEnabled();
    HabilitaOpcao();
    estado_.CodigoMostrar.clear();
    estado_.Vinculo = {};
}

void TMotorCadForne::BtCancelarClick()
{
    if ((estado_.Opcao == u"I"_s || estado_.Opcao == u"A"_s) &&
        !TMessageUtil::PerguntarPadraoNao(kAbortarMotorForne, kConfirmacaoMotorForne))
        return;
    voltaAoOcioso();
    topicos_.Caracteristica.Mostrar(99);
}

void TMotorCadForne::BtSairClick()
{
    porta_.FecharJanela();
}

// ------------------------------------------------------------------- keys

bool TMotorCadForne::esc()
{
    const QString lista = porta_.ListaAberta();
    if (!lista.isEmpty()) {
        for (const auto& [nome, campo] : kListasMotorForne) {
            if (nome != lista)
                continue;
            porta_.FecharListaAberta();
            if (nome == u"MostraTipoPes"_s)
                visao_.DefinirIndice(nome, -1);
            // Closing a list this way also empties the field beside it, so no half-made choice
            // remains.
            visao_.DefinirTexto(campo, QString());
            visao_.Focar(campo);
            return true;
        }
    }
    // The key is left unhandled, so the list of accounts can deal with it itself.
    if (topicos_.Contas.ListaAberta())
        return false;
    if (visao_.Focado() == u"Observacao"_s) {
        porta_.FocarProximo(true);
        return true;
    }
    if (topicos_.Pesquisa.GradeVisivel()) {
        topicos_.Pesquisa.Voltar();
        return true;
    }
    if (estado_.Opcao.isEmpty()) {
        porta_.FecharJanela();
        return true;
    }
    if ((estado_.Opcao == u"I"_s || estado_.Opcao == u"A"_s) &&
        !TMessageUtil::PerguntarPadraoNao(kAbortarMotorForne, kConfirmacaoMotorForne))
        return true;
    voltaAoOcioso();
    return true;
}

// Returns true when the key was used here and false when the focused control should still get it.
// Any key clears the second status text, such as the F5 hint of consultation.
bool TMotorCadForne::FormKeyDown(int Tecla)
{
    estado_.UltimaTecla = Tecla;
    visao_.DefinirStatus(1, QString());
    switch (Tecla) {
    case kEnter:
        // In the memo Enter has to make a new line, and in the accounts list it belongs to the
        // list, so it does not move the focus there.
        if (visao_.Focado() == u"Observacao"_s || topicos_.Contas.ListaAberta())
            return false;
        porta_.FocarProximo(false);
        return true;
    case kEsc:
        return esc();
    case kF2: {
        // In a field with a register of its own, F2 opens that register.
        const QString foco = visao_.Focado();
        for (const auto& [campo, botao] : kRegistrosF2MotorForne) {
            if (foco == campo) {
                // Clicked without testing the button: each of these buttons stands in
                // kCamposMotorForne beside its field, and PCamposEnabled and PCamposNaoEnabled
                // open and close the two together.
                visao_.Clicar(botao);
                return true;
            }
        }
        clicarSeDisponivel(u"BtInc"_s);
        return true;
    }
    case kF3MotorForne:
        clicarSeDisponivel(u"BtAlt"_s);
        return true;
    case kF4MotorForne:
        clicarSeDisponivel(u"BtExc"_s);
        return true;
    case kF5MotorForne:
        // F5 has two uses: while idle it starts a consultation, and while a mode waits for a code
        // it changes the key searched by. Once a supplier is shown it does nothing.
        if (estado_.Opcao.isEmpty())
            clicarSeDisponivel(u"BtCons"_s);
        else if ((estado_.Opcao == u"A"_s || estado_.Opcao == u"E"_s || estado_.Opcao == u"C"_s) &&
                 !estado_.RegistroNaTela)
            topicos_.Pesquisa.ProximaChavePesquisa();
        return true;
    case kF6MotorForne:
        clicarSeDisponivel(u"BtLista"_s);
        return true;
    case kF7MotorForne:
        clicarSeDisponivel(u"BtSele"_s);
        return true;
    case kF8MotorForne:
        clicarSeDisponivel(u"BtPesq"_s);
        return true;
    case kF9MotorForne:
        if (estado_.Opcao == u"I"_s) {
            visao_.Focar(u"Cep"_s);
            porta_.StatusFonteNormal();
        }
        return true;
    case kF11MotorForne:
        // The address field serves as the sign that the record is open for editing.
        if (visao_.Habilitado(u"Endereco"_s))
            porta_.FiltroEndereco();
        return true;
    case kF12MotorForne:
        if (botaoContasFiliais_)
            topicos_.Contas.AbrirLista();
        return true;
    default:
        return false;
    }
}

// Forgets the key, so that a later exit from CodFornec is not taken for one made with Enter.
void TMotorCadForne::FormKeyUp()
{
    estado_.UltimaTecla = 0;
}
