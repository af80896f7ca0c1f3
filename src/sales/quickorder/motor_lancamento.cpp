// The counter order screen: options, header fields, customer, totals and
// the hand-over to the sale closing.
#include "sales/quickorder/motor_lancamento.h"

#include "core/validacoes/validacoes.h"
#include "rotinas/financeiro/rotinas_moeda_juros.h"

#include "sales/prints/constantes_lancamento.h"
#include "sales/quickorder/dados_lancamento.h"

#include "access/usuarios/cadusua.h"
#include "access/usuarios/aberturacaixa_dao.h"
#include "access/usuarios/cadusua_dao.h"
#include "core/funcoes/relogio.h"
#include "core/datas/rotinas_data.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/sessao/valores_login.h"
#include "core/texto/formato_br.h"
#include "core/texto/rotinas_numero.h"
#include "core/texto/rotinas_texto.h"
#include "core/validacoes/validacoes.h"
#include "invoicing/issuing/base/consulta_fatura.h"
#include "model/estoque/documentos/colecao_kit.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/parceiros/clientes/numeracao_clientes.h"
#include "model/pedidos/parceiros/vendedores/vendedor_dao.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/pagamentos/formas/condpag_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "params/pdv/parapdv.h"
#include "params/vendas/paraped.h"
#include "params/vendas/paratlm.h"
#include "refdata/localidades/cidades_dao.h"
#include "refdata/filiais/filiais_dao.h"
#include "rotinas/diarios/rotinas_diarios.h"
#include "sales/quickorder/npdv_dao.h"

using namespace Qt::Literals::StringLiterals;

using namespace lanca;

namespace lancaDetalhe {
const QString kBotoesOpcao[] = {u"BtIncCab"_s, u"BtAltCab"_s, u"BtExcCab"_s, u"BtConsCab"_s,
                                u"btImpCab"_s, u"BtPesqCab"_s};
// The F12 and cancel buttons are in this list, so closing the order fields closes both buttons
// too, and callers that still need them must enable them again afterwards. DataPedido is left out
// because PCamposPedido decides it by a rule of its own.
const QStringList kCamposPedido = {u"CodPedido"_s, u"CodVendedor"_s, u"MostraVendedor"_s, u"CodCliente"_s,
                                   u"CodPrazo"_s,  u"MostraPrazo"_s,  u"Observacao"_s,     u"GridProd"_s,
                                   u"Desconto"_s,  u"DescVrl"_s,      u"Comissao"_s,       u"Frete"_s,
                                   kF12,           u"bbCancPedC"_s};
const QStringList kCamposCliente = {u"NomeCliente"_s, u"Endereco"_s, u"Bairro"_s, u"Estado"_s, u"CodCidade"_s,
                                    u"MostraCidade"_s, u"Telefone"_s, u"CBTP"_s, u"CgcCpf"_s, u"InscEstCI"_s};

// Pads with zeros on the left and never cuts: "7" at size 4 gives "0007", a longer code stays
// whole, and an empty text becomes all zeros, which CodClienteExit2 relies on.
QString padZeros(const QString& Texto, int Tamanho) { return Texto.trimmed().rightJustified(Tamanho, u'0'); }
}  // namespace lancaDetalhe

using namespace lancaDetalhe;

TMotorLancamento::TMotorLancamento(IVisaoLanca& Visao, TSQLConnection* Conexao)
    : visao_(Visao),
      conexao_(Conexao),
      colecaoKit_(std::make_unique<TColecaoKit>()),
      dados_(std::make_unique<TDadosLancamento>(Conexao))
{
    // Row 0 holds the column titles and row 1 is the first item row. Loops over the items
    // therefore start at 1, and at least these two rows are kept.
    grade_ = {QStringList(kColunas), QStringList(kColunas)};
}

// Defaulted here, where TColecaoKit and TDadosLancamento are complete types, as unique_ptr needs
// in order to destroy them.
TMotorLancamento::~TMotorLancamento() = default;

const TParaped& TMotorLancamento::paraped() const
{
    // Stands in while no parameters are loaded or none were found, so callers get default values
    // instead of a null. Being static, it outlives the returned reference.
    static const TParaped vazio;
    return paraped_ ? *paraped_ : vazio;
}

QString TMotorLancamento::texto(const QString& Controle) const { return visao_.Texto(Controle); }
void TMotorLancamento::definir(const QString& Controle, const QString& Valor) { visao_.DefinirTexto(Controle, Valor); }
void TMotorLancamento::habilitar(const QStringList& Controles, bool Sim)
{
    for (const QString& c : Controles)
        visao_.Habilitar(c, Sim);
}
QString TMotorLancamento::filial() const { return sessaoAtual::codigoFilial(); }
QString TMotorLancamento::dataMovimento() const
{
    // The movement date chosen at login wins over the clock; today's date serves only when the
    // login left it empty.
    const QString d = ValoresLogin().DataMovimento;
    return d.isEmpty() ? formatoBR::data(relogio::hoje()) : d;
}
// Focus on the F12 button is how the field checks tell a hand-over from a plain field exit.
// bbOKPedidoCClick moves the focus there before calling them, and they are stricter in that case:
// an empty seller or customer is refused.
bool TMotorLancamento::codigoComFoco() const { return visao_.Focado() == kF12; }

// --- menu, creation, activation --------------------------------------------

bool TMotorLancamento::FPodeAbrir(TSQLConnection* Conexao)
{
    const auto paraped = TParametrosBO::getInstancia(Conexao)->BuscaParaped();
    const TParaped vazio;
    const TParaped& p = paraped ? *paraped : vazio;
    // The checks stop at the first missing setting, so the user is told of one problem at a time.
    if (p.GetCodoperlanc().trimmed().isEmpty()) {
        TMessageUtil::MostrarErro(u"Tipo de operação de Lançamento não foi definido!"_s, nullptr, u"Erro"_s);
        return false;
    }
    // The freight cash account is demanded only when the freight parameter tested here is "S";
    // otherwise an empty account does not keep the screen from opening.
    if (p.GetFretecontcx().trimmed().isEmpty() && p.GetFinanceirodiffrete() == u"S"_s) {
        TMessageUtil::MostrarErro(u"Conta Caixa de Frete não foi definida!"_s, nullptr, u"Erro"_s);
        return false;
    }
    if (p.GetMerccontcx().trimmed().isEmpty()) {
        TMessageUtil::MostrarErro(u"Conta Caixa de Mercadoria não foi definida!"_s, nullptr, u"Erro"_s);
        return false;
    }
    return true;
}

void TMotorLancamento::FormCreate()
{
    visao_.Mostrar(u"pCadCliente"_s, false);
    habilitar(kCamposCliente, false);
    // The screen joins whatever run is open on the attachment and never
    // undoes one it did not start.
    pedidoCarregado_ = false;
    abertaPelaConsulta_ = false;
    PAtualizaPar();
    statusLancamento_.clear();
    dataUltimoPedido_.clear();
    visao_.Habilitar(u"BtPesqCab"_s, true);
    habilitar({u"btPesqAut"_s, kF12, u"bbCancPedC"_s}, false);
    // The payment term controls stay hidden outside the search option: BtPesqCabClick shows them,
    // while PExecutaOpcao and bbCancPedCClick hide them again.
    for (const QString& c : {u"LbPrazo"_s, u"CodPrazo"_s, u"MostraPrazo"_s})
        visao_.Mostrar(c, false);
}

void TMotorLancamento::PAtualizaPar()
{
    // Must come first, because paraped() on the next line reads this member to find the operation
    // code.
    paraped_ = TParametrosBO::getInstancia(conexao_)->BuscaParaped();
    operacaoLanc_ = TCdopercDaoImpl(conexao_).BuscaPorCodigo(paraped().GetCodoperlanc());
    operacaoPadrao_ =
        TCdopercDaoImpl(conexao_).BuscaPorCodigo(TParametrosBO::getInstancia(conexao_)->RetornaParafat()->GetTpoppad());
    const std::shared_ptr<const TParafat> parafat = TParametrosBO::getInstancia(conexao_)->BuscaParafat();
    visao_.Habilitar(u"GridProd"_s, true);
    visao_.Habilitar(u"Comissao"_s, parafat->GetInfcomis() == u"S"_s && parafat->GetAltcomis() == u"S"_s);
    habilitar({u"CodVendedor"_s, u"MostraVendedor"_s}, parafat->GetInfvend() == u"S"_s);
    habilitar({u"CodPrazo"_s, u"MostraPrazo"_s}, parafat->GetInfpraz() == u"S"_s);
    definir(u"NumCopias"_s, QString::number(parafat->GetNumcoppad()));
    naoInsereFrete_ = parafat->GetNaoinserefrete() == u"S"_s;
}

void TMotorLancamento::FormShow()
{
    definir(u"DataPedido"_s, formatoBR::data(relogio::hoje()));
    // These column positions are used as bare indexes elsewhere: 0 code, 3 quantity, 4 price, 5
    // discount percent, 6 item total. Moving a column means changing PRecalculaPrecos, FDesconto
    // and bbOKPedidoCClick as well.
    grade_ = {{u"Código"_s, u"Descrição"_s, u"Unidade"_s, u"Quantidade"_s, u"Preço"_s, u"Desconto %"_s,
               u"Total do Item"_s},
              QStringList(kColunas)};
    Posicionar(0, 1);
    PCamposPedido(false);
}

void TMotorLancamento::FormActivate()
{
    valorAcrescimo_ = 0;
    percDescontoGeral_ = 0;
    totalItensRecalculado_ = 0;
    // Access level 2 on this screen takes away deletion. It has to be settled before
    // PhabilitaOpcao below, which reads it to set the delete button.
    permiteExcluir_ = sessaoAtual::nivelAcesso(u"FLanca"_s) != 2;
    visao_.Habilitar(u"GridProd"_s, true);
    // Every branch gets its NPDV row, started from the highest order it
    // already has, before its first number is drawn.
    conexao_->ExecutarEmTransacao([&] {
        // The test and the insert share one transaction, and a branch that already has its row is
        // left alone, so activating the screen again does not reset its numbering.
        if (!dados().Numeracao().ExisteNumeracao(filial())) {
            const QString maior = dados().Pedidos().MaiorCodigoPedido(filial(), kTipo).toString();
            bool ok = false;
            // The highest order code is text, so "00000123" starts the row at 123. A branch
            // without orders gives an empty text, the conversion fails and the numbering starts at
            // 0.
            const qint64 n = maior.trimmed().toLongLong(&ok);
            dados().Numeracao().InsereNumeracao(filial(), static_cast<double>(ok ? n : 0));
        }
    });
    // Coming back to the screen in the middle of an option must not reopen the option buttons, so
    // they are set only when no option is running.
    if (opcao_.isEmpty())
        PhabilitaOpcao();
}

// --- options ------------------------------------------------------------------

bool TMotorLancamento::FCaixaAberto()
{
    const auto parafat = TParametrosBO::getInstancia(conexao_)->RetornaParafat();
    if (parafat->GetUsaaberturacaixa() != u"S"_s)
        return true;
    // Asked only when the parameter makes cash opening compulsory. The day looked up is the
    // movement date at midnight, not the current moment.
    if (!dados().Caixas().CaixaAbertoNoDia(sessaoAtual::nomeUsuario(),
                                           QDateTime(formatoBR::lerData(dataMovimento()), QTime(0, 0)))) {
        TMessageUtil::MostrarAlerta(u"Caixa não aberto para esse usuário."_s);
        return false;
    }
    return true;
}

void TMotorLancamento::entrarOpcao(const QString& Opcao, const QString& Status, bool ChecaCaixa)
{
    // The cash check comes before opcao_ is touched, so a refusal leaves the option, the status
    // text and the fields as they were.
    if (ChecaCaixa && !FCaixaAberto())
        return;
    opcao_ = Opcao;
    visao_.DefinirStatus(Status);
    PExecutaOpcao();
}

void TMotorLancamento::BtIncCabClick() { entrarOpcao(u"I"_s, u"Inclusão"_s, true); }
void TMotorLancamento::BtAltCabClick() { entrarOpcao(u"A"_s, u"Alteração"_s, true); }
void TMotorLancamento::BtExcCabClick() { entrarOpcao(u"E"_s, u"Exclusão"_s, true); }
void TMotorLancamento::BtConsCabClick() { entrarOpcao(u"C"_s, u"Consulta"_s, false); }
void TMotorLancamento::btImpCabClick() { entrarOpcao(u"L"_s, u"Imprimir"_s, false); }

void TMotorLancamento::BtPesqCabClick()
{
    // Search sets up its own panel here and does not go through PExecutaOpcao, so the option
    // buttons have to be switched off by hand. The cancel button stays open as the way out.
    opcao_ = u"P"_s;
    visao_.DefinirStatus(u"Pesquisa"_s);
    definir(u"dataIni"_s, dataMovimento());
    definir(u"Datafim"_s, dataMovimento());
    definir(u"CodPesCliente"_s, {});
    visao_.Mostrar(u"PPesquisa"_s, true);
    habilitar({u"BtPesqCab"_s, u"BtConsCab"_s, u"BtIncCab"_s, u"BtAltCab"_s, u"BtExcCab"_s, u"btImpCab"_s}, false);
    visao_.Habilitar(u"bbCancPedC"_s, true);
    for (const QString& c : {u"LbPrazo"_s, u"CodPrazo"_s, u"MostraPrazo"_s})
        visao_.Mostrar(c, true);
    visao_.Habilitar(u"DataPedido"_s, false);
    visao_.Focar(u"dataIni"_s);
}

bool TMotorLancamento::ValidaPermissaoDataUsuario()
{
    // The date may be changed only when both the general parameter and the user's own register
    // allow it. An unknown user or a failed read counts as no permission, so an error can only
    // close the field.
    try {
        if (TParametrosBO::getInstancia(conexao_)->RetornaParafat()->GetInfdatapdv() != u"S"_s)
            return false;
        const auto usuario = TCadusuaDao(conexao_).BuscaUsuario(sessaoAtual::nomeUsuario());
        return usuario && usuario->GetPodemexerdata() == u"S"_s;
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(u"Consultar se o usuário pode alterar a data"_s + QString::fromUtf8(e.what()));
        return false;
    }
}

// Puts the screen in the state that opcao_ asks for. For options on an existing order it works in
// two passes: with pedidoCarregado_ false it clears the fields and waits for an order number, and
// with it true it shows the order and carries the option out.
void TMotorLancamento::PExecutaOpcao()
{
    visao_.DefinirEdicaoGrade(opcao_ == u"I"_s || opcao_ == u"A"_s);
    for (const QString& c : {u"LbPrazo"_s, u"CodPrazo"_s, u"MostraPrazo"_s})
        visao_.Mostrar(c, false);
    for (const QString& b : kBotoesOpcao)
        visao_.Habilitar(b, false);
    habilitar({kF12, u"bbCancPedC"_s, u"BtSomaDia"_s}, false);
    visao_.Mostrar(u"lblInfo"_s, false);
    const bool podeData = ValidaPermissaoDataUsuario();
    visao_.Habilitar(u"DataPedido"_s, opcao_ != u"C"_s && podeData);

    if (opcao_ == u"I"_s) {
        PLimpaCampos();
        PCamposPedido(true);
        habilitar(kCamposCliente, false);
        // Has to follow PCamposPedido(true), which opens the order number along with the other
        // fields; in an inclusion the user does not type it.
        visao_.Habilitar(u"CodPedido"_s, false);
        visao_.Focar(podeData ? u"DataPedido"_s : u"CodCliente"_s);
        const TParaped* paraped = &this->paraped();
        definir(u"Observacao"_s, paraped ? paraped->GetMenspadrao() : QString());
        // A date kept from the previous order is used for one inclusion only and then forgotten,
        // so the next one starts again from the movement date.
        if (!dataUltimoPedido_.isEmpty()) {
            definir(u"DataPedido"_s, dataUltimoPedido_);
            dataUltimoPedido_.clear();
        } else {
            definir(u"DataPedido"_s, dataMovimento());
        }
        habilitar({u"bbCancPedC"_s, kF12}, true);
        // Kits left from an earlier order are taken out from the front until none remain. The loop
        // ends only because each RemoverKit call lowers Count().
        while (colecaoKit_->Count() > 0)
            colecaoKit_->RemoverKit(colecaoKit_->GetItem(0)->GetCodKit());
        return;
    }
    if (pedidoCarregado_) {
        PMostraDadosPedidoC();
        PCamposPedido(false);
        // An invoiced order cannot be deleted, and altering it goes no further than the
        // observation, after a question. Except for the refused deletion, each option then goes
        // back to the start of the screen.
        if (faturadoPedido_ == u"S"_s) {
            if (opcao_ == u"E"_s) {
                TMessageUtil::MostrarAlerta(u"Pedido já faturado."_s);
                // The flag must drop before the nested call. Were it still set, that call would
                // come back to this branch and warn again without end; with it down, the option
                // restarts and asks for another number.
                pedidoCarregado_ = false;
                PExecutaOpcao();
                return;
            }
            if (opcao_ == u"A"_s && TMessageUtil::Perguntar(u"Pedido já faturado. Deseja alterar a observação?"_s))
                PAlteraObservacao();
            voltarAoInicio();
            return;
        }
        const TParaped* paraped = &this->paraped();
        const bool controla = paraped && paraped->GetControlaalteracaopedidos() == u"S"_s;
        if (opcao_ == u"L"_s) {
            PImprimePedido();
            // After printing, the same option starts over without a loaded order, so several
            // orders can be printed one after another.
            pedidoCarregado_ = false;
            PExecutaOpcao();
        } else if (opcao_ == u"E"_s) {
            if (controla)
                PExcluiPedidoLancado();
            else
                PExcluiCab();
        } else if (opcao_ == u"A"_s) {
            PCamposPedido(true);
            // An alteration may not change which order it is nor whose it is. Both fields are
            // closed after PCamposPedido(true) has opened them.
            habilitar({u"CodPedido"_s, u"CodCliente"_s}, false);
            habilitar({u"bbCancPedC"_s, kF12}, true);
            if (visao_.Habilitado(u"CodVendedor"_s))
                visao_.Focar(u"CodVendedor"_s);
        } else {
            // A consulted order stays loaded and its follow-up buttons open. Clicking delete,
            // alter or print then enters PExecutaOpcao with pedidoCarregado_ still true, so the
            // option acts on this order without asking for its number.
            visao_.Habilitar(u"BtExcCab"_s, permiteExcluir_);
            visao_.Habilitar(u"BtAltCab"_s, !controla);
            habilitar({u"btImpCab"_s, u"btPesqAut"_s}, true);
            habilitar({kF12, u"DataPedido"_s}, false);
            pedidoCarregado_ = true;
        }
        habilitar(kCamposCliente, false);
        return;
    }
    PLimpaCampos();
    PCamposPedido(false);
    habilitar(kCamposCliente, false);
    visao_.Habilitar(u"CodPedido"_s, true);
    visao_.Focar(u"CodPedido"_s);
    // PCamposPedido(false) above has just closed these two buttons, as they belong to
    // kCamposPedido. They are opened again so that the typed number can be confirmed or the option
    // cancelled.
    habilitar({u"bbCancPedC"_s, kF12}, true);
}

void TMotorLancamento::voltarAoInicio()
{
    PLimpaCampos();
    PCamposPedido(false);
    InicioDaTela();
    opcao_.clear();
    visao_.DefinirStatus({});
    // PCamposPedido ran above while opcao_ was still set, so a user with date permission may have
    // had the date opened there. This closes it whatever the permission.
    visao_.Habilitar(u"DataPedido"_s, false);
    pedidoCarregado_ = false;
    visao_.Mostrar(u"lblInfo"_s, false);
}

void TMotorLancamento::PCamposPedido(bool Habilitar)
{
    habilitar(kCamposPedido, Habilitar);
    // While an option other than consultation runs, the user's permission decides the date and the
    // argument is ignored: PCamposPedido(false) can leave it open. With no option, or in a
    // consultation, the date follows the argument.
    visao_.Habilitar(u"DataPedido"_s,
                     !opcao_.isEmpty() && opcao_ != u"C"_s ? ValidaPermissaoDataUsuario() : Habilitar);
}

void TMotorLancamento::PhabilitaOpcao()
{
    const TParaped* paraped = &this->paraped();
    habilitar({u"BtIncCab"_s, u"BtConsCab"_s, u"btImpCab"_s, u"BtSomaDia"_s}, true);
    visao_.Habilitar(u"BtAltCab"_s, !(paraped && paraped->GetControlaalteracaopedidos() == u"S"_s));
    visao_.Habilitar(u"BtExcCab"_s, permiteExcluir_);
}

void TMotorLancamento::InicioDaTela()
{
    PhabilitaOpcao();
    visao_.Habilitar(u"BtPesqCab"_s, true);
    habilitar({u"btPesqAut"_s, kF12, u"bbCancPedC"_s}, false);
    // Focus goes last, once PhabilitaOpcao has enabled the button.
    visao_.Focar(u"BtIncCab"_s);
}

void TMotorLancamento::PLimpaCampos()
{
    // The order date and the number of copies are left as they are; PCamposLimpa is the one that
    // clears these as well.
    for (const QString& c : {u"CodPedido"_s, u"CodVendedor"_s, u"MostraVendedor"_s, u"CodCliente"_s,
                             u"MostraCliente"_s, u"CodPrazo"_s, u"MostraPrazo"_s, u"Observacao"_s})
        definir(c, {});
    for (const QString& c : {u"Desconto"_s, u"DescVrl"_s, u"Comissao"_s, u"Frete"_s, u"VlrTotItems"_s,
                             u"TotalPedido"_s})
        definir(c, formatoBR::numero(0, 2));
    // Keeps the title row already there and leaves one blank item row below it, which is the
    // smallest grid the other methods expect.
    grade_ = {grade_.value(0, QStringList(kColunas)), QStringList(kColunas)};
    Posicionar(0, 1);
    clienteRapido_ = {};
    clientePedido_.clear();
    faturadoPedido_.clear();
}

void TMotorLancamento::PCamposLimpa()
{
    PLimpaCampos();
    definir(u"DataPedido"_s, {});
    definir(u"NumCopias"_s, {});
    // Values that outlive a plain field clearing are reset too, so that the discount, exchange and
    // kit data of one order do not leak into the next.
    percDescontoGeral_ = 0;
    descontoPercPedido_ = 0;
    troca_ = {};
    estBaixado_.clear();
    componentesKit_.clear();
}

void TMotorLancamento::PTestaFoco()
{
    // The order of this list is the order of preference: the first enabled control takes the focus
    // and the rest are not looked at.
    for (const QString& c : {u"DataPedido"_s, u"CodVendedor"_s, u"CodPrazo"_s, u"GridProd"_s})
        if (visao_.Habilitado(c)) {
            visao_.Focar(c);
            return;
        }
}

void TMotorLancamento::PCamposEnabled()
{
    const auto parafat = TParametrosBO::getInstancia(conexao_)->RetornaParafat();
    habilitar({u"GridProd"_s, u"Observacao"_s}, true);
    visao_.Habilitar(u"Comissao"_s, parafat->GetAltcomis() == u"S"_s);
    habilitar({u"CodPrazo"_s, u"MostraPrazo"_s}, parafat->GetInfpraz() == u"S"_s);
    visao_.Habilitar(u"DataPedido"_s, ValidaPermissaoDataUsuario());
    PTestaFoco();
    // An open order number takes the focus away from whatever PTestaFoco has just chosen.
    if (visao_.Habilitado(u"CodPedido"_s))
        visao_.Focar(u"CodPedido"_s);
}

void TMotorLancamento::bbCancPedCClick()
{
    // The customer panel has to be confirmed or cancelled first; leaving it open while the order
    // is cleared would strand painelCliente_ at true.
    if (painelCliente_) {
        TMessageUtil::MostrarAlerta(u"Por favor, confirme ou cancele os dados do cliente."_s);
        visao_.Focar(u"btOkClie"_s);
        return;
    }
    for (const QString& c : {u"LbPrazo"_s, u"CodPrazo"_s, u"MostraPrazo"_s})
        visao_.Mostrar(c, false);
    // Cleared before PCamposPedido so that the date field follows the false argument instead of
    // the user's permission.
    opcao_.clear();
    visao_.DefinirStatus({});
    PCamposPedido(false);
    PLimpaCampos();
    InicioDaTela();
    pedidoCarregado_ = false;
    visao_.Mostrar(u"lblInfo"_s, false);
    visao_.DefinirEdicaoGrade(false);
}

bool TMotorLancamento::TeclaEsc()
{
    // True means there is nothing left to step back from, or that the screen was opened from the
    // query. False means the key was used up by one step back: first the customer panel, then the
    // search filters, then the search panel together with its option.
    if (abertaPelaConsulta_)
        return true;
    if (painelCliente_) {
        visao_.Mostrar(u"pCadCliente"_s, false);
        painelCliente_ = false;
        PCamposPedido(true);
        visao_.Habilitar(u"CodPedido"_s, false);
        definir(u"CodCliente"_s, {});
        visao_.Focar(u"CodCliente"_s);
        return false;
    }
    if (visao_.Visivel(u"PPesquisa"_s)) {
        // A date counts as a filter only if something remains besides slashes and it differs from
        // the movement date. The blank mask "  /  /    " and the default date therefore do not
        // cost the user an extra Esc.
        const auto filtrada = [&](const QString& Campo) {
            const QString d = texto(Campo);
            return !QString(d).remove(u'/').trimmed().isEmpty() && d != dataMovimento();
        };
        if (!texto(u"CodPesCliente"_s).trimmed().isEmpty() || filtrada(u"dataIni"_s) || filtrada(u"Datafim"_s)) {
            definir(u"dataIni"_s, dataMovimento());
            definir(u"Datafim"_s, dataMovimento());
            definir(u"CodPesCliente"_s, {});
            definir(u"MostraClientePes"_s, {});
            pedidosPesquisa_.clear();
            visao_.MostrarPedidos({});
            visao_.Focar(u"dataIni"_s);
            return false;
        }
        // With no filter left the panel closes and the code goes on: opcao_ is still "P" from
        // BtPesqCabClick, so the cancelling below also ends the search option and gives the
        // buttons back.
        visao_.Mostrar(u"PPesquisa"_s, false);
        pedidosPesquisa_.clear();
        visao_.MostrarPedidos({});
    }
    if (opcao_.isEmpty())
        return true;
    bbCancPedCClick();
    habilitar(kCamposPedido, false);
    habilitar(kCamposCliente, false);
    return false;
}

// --- header fields -----------------------------------------------------------

bool TMotorLancamento::CodVendedorExit2()
{
    // A closed field was not filled in by the user, so it passes unchecked.
    if (!visao_.Habilitado(u"CodVendedor"_s))
        return true;
    if (texto(u"CodVendedor"_s).trimmed().isEmpty()) {
        // An empty seller is let through when merely leaving the field, so the user can move about
        // freely, and is refused only at the F12 hand-over.
        if (codigoComFoco()) {
            TMessageUtil::MostrarAlerta(u"Código do vendedor é obrigatório."_s, nullptr, kAlerta);
            return false;
        }
        return true;
    }
    const QString cod = padZeros(texto(u"CodVendedor"_s), 4);
    definir(u"CodVendedor"_s, cod);
    const QVariant nome = dados().Vendedores().NomeVendedor(cod);
    if (nome.isNull()) {
        TMessageUtil::MostrarAlerta(u"Vendedor não cadastrado."_s, nullptr, kAlerta);
        definir(u"CodVendedor"_s, {});
        return false;
    }
    definir(u"MostraVendedor"_s, nome.toString());
    return true;
}

bool TMotorLancamento::CodPrazoExit2()
{
    bool ok = true;
    if (visao_.Habilitado(u"CodPrazo"_s) && !texto(u"CodPrazo"_s).trimmed().isEmpty()) {
        const QString cod = padZeros(texto(u"CodPrazo"_s), 3);
        definir(u"CodPrazo"_s, cod);
        const QVariant desc = dados().Condicoes().DescricaoPrazo(cod);
        if (desc.isNull()) {
            TMessageUtil::MostrarAlerta(u"Condição de pagamento não cadastrada."_s, nullptr, kAlerta);
            definir(u"CodPrazo"_s, {});
            visao_.Focar(u"CodPrazo"_s);
            ok = false;
        } else {
            definir(u"MostraPrazo"_s, desc.toString());
        }
    }
    // Runs even when the term was just refused, so the item totals and the order total are
    // refreshed on each exit from the field under this parameter.
    if (TParametrosBO::getInstancia(conexao_)->RetornaParafat()->GetAlteraprecopdv() == u"N"_s)
        PRecalculaPrecos();
    return ok;
}

bool TMotorLancamento::FVerificaDataExit()
{
    if (!visao_.Habilitado(u"DataPedido"_s))
        return true;
    QString d = texto(u"DataPedido"_s);
    // Only the day part is looked at: a mask with no day typed takes the movement date. Whatever
    // results is completed and then has to parse as a real date.
    if (d.left(2).trimmed().isEmpty())
        d = dataMovimento();
    d = FCompletaData(d);
    if (!formatoBR::lerData(d).isValid()) {
        TMessageUtil::MostrarAlerta(u"Data inválida."_s, nullptr, kAlerta);
        definir(u"DataPedido"_s, {});
        visao_.Focar(u"DataPedido"_s);
        return false;
    }
    definir(u"DataPedido"_s, d);
    return true;
}

bool TMotorLancamento::FDataPedidoPreenchida()
{
    const QString d = texto(u"DataPedido"_s);
    // Trimming does not remove the slashes, so the untouched mask has to be compared on its own to
    // count as empty.
    if (d.trimmed().isEmpty() || d == u"  /  /    "_s) {
        TMessageUtil::MostrarAlerta(u"A data do pedido precisa ser preenchida!"_s);
        visao_.Focar(u"DataPedido"_s);
        return false;
    }
    return true;
}

// --- customer -------------------------------------------------------------------

void TMotorLancamento::limparCamposCliente()
{
    definir(u"CodCliente"_s, {});
    definir(u"MostraCliente"_s, {});
    clienteRapido_ = {};
}

bool TMotorLancamento::CodClienteExit2()
{
    if (!visao_.Habilitado(u"CodCliente"_s))
        return true;
    if (texto(u"CodCliente"_s).trimmed().isEmpty()) {
        if (codigoComFoco()) {
            TMessageUtil::MostrarAlerta(u"Código do cliente é obrigatório."_s, nullptr, kAlerta);
            limparCamposCliente();
            visao_.Focar(u"CodCliente"_s);
            return false;
        }
        // Leaving the field empty opens the customer search, except at F12, where the empty code
        // has already been refused above.
        const auto escolhido = Registro<IDialogosLanca>::exigido().PesquisaCliente();
        if (escolhido) {
            definir(u"CodCliente"_s, escolhido->first);
            definir(u"MostraCliente"_s, escolhido->second);
        } else {
            limparCamposCliente();
            clienteRapido_.Nome = u"ENTRE COM OS DADOS DO CLIENTE"_s;
            definir(u"NomeCliente"_s, clienteRapido_.Nome);
        }
    }
    // An empty code turns into "00000000". After a cancelled search during an inclusion this leads
    // straight into the quick register below.
    const QString cod = padZeros(texto(u"CodCliente"_s), 8);
    definir(u"CodCliente"_s, cod);
    // The quick register opens only in an inclusion and only when leaving the field. At F12 the
    // counter code is a finished choice and must not open the panel again.
    if (opcao_ == u"I"_s && !codigoComFoco() && (cod == kBalcao || cod == u"00000000"_s)) {
        for (const QString& c : kCamposPedido)
            visao_.Habilitar(c, false);
        visao_.Habilitar(u"DataPedido"_s, false);
        clienteRapido_ = {};
        clienteRapido_.Nome = u"NOVO  CLIENTE"_s;
        definir(u"NomeCliente"_s, clienteRapido_.Nome);
        visao_.Mostrar(u"pCadCliente"_s, true);
        painelCliente_ = true;
        habilitar(kCamposCliente, true);
        visao_.Focar(u"NomeCliente"_s);
        // The order carries the counter code while the panel is open. It is replaced only if
        // PGravaCliente later registers the customer.
        definir(u"CodCliente"_s, kBalcao);
        return false;
    }
    // The counter code is accepted without reading the customer register, so neither the name nor
    // the credit warnings come into play.
    if (cod == kBalcao)
        return true;
    const auto cliente = TClienteDao(conexao_).RetornaCliente(cod);
    if (!cliente) {
        TMessageUtil::MostrarAlerta(u"Cliente não cadastrado."_s, nullptr, kAlerta);
        limparCamposCliente();
        visao_.Focar(u"CodCliente"_s);
        return false;
    }
    definir(u"MostraCliente"_s, cliente->GetNome());
    clienteRapido_.Nome = cliente->GetNome();
    clienteRapido_.Endereco = cliente->GetEndereco();
    clienteRapido_.Bairro = cliente->GetBairro();
    clienteRapido_.Estado = cliente->GetEstado();
    clienteRapido_.CodCidade = cliente->GetCodcidade();
    clienteRapido_.Telefone = cliente->GetFone();
    clienteRapido_.PessoaFJ = cliente->GetPessoa_fj();
    clienteRapido_.CgcCpf = cliente->GetCgccpf();
    clienteRapido_.InscEst = cliente->GetInscest();
    habilitar(kCamposCliente, false);
    // Credit is told once, when the customer is chosen; the F12 check passes through here again
    // and must not repeat the warnings.
    if (!codigoComFoco())
        avisarCreditoCliente(*cliente);
    // From the F12 check the focus stays on the button, so that the seller
    // check after it still knows the order is being handed over.
    if (!codigoComFoco() && visao_.Habilitado(u"CodVendedor"_s))
        visao_.Focar(u"CodVendedor"_s);
    return true;
}

bool TMotorLancamento::CbTpExit2()
{
    // Reads clienteRapido_, not the screen, so LerPainelCliente has to have copied the panel
    // beforehand; the same goes for CgcCpfExit2.
    const QString tp = clienteRapido_.PessoaFJ.trimmed().toUpper();
    if (tp != u"J"_s && tp != u"F"_s) {
        TMessageUtil::MostrarAlerta(u"Tipo de pessoa inválido"_s, nullptr, kAlerta);
        visao_.Focar(u"CBTP"_s);
        return false;
    }
    return true;
}

bool TMotorLancamento::CgcCpfExit2()
{
    QString doc = clienteRapido_.CgcCpf;
    doc.remove(u'.').remove(u'-').remove(u'/');
    doc = doc.trimmed();
    if (doc.isEmpty())
        return true;
    bool numero = !doc.isEmpty();
    for (const QChar c : doc)
        numero = numero && c.isDigit();
    // The panel has one field for both documents, so digits are enough if they pass as either a
    // company or a person number. They are refused only when both checks fail, and an empty
    // document has already been accepted above.
    if (!numero || (!FValidaCPFCNPJ(doc, u"J"_s) && !FValidaCPFCNPJ(doc, u"F"_s))) {
        TMessageUtil::MostrarAlerta(u"Este número não é válido como CGC nem como CPF."_s, nullptr, kAlerta);
        clienteRapido_.CgcCpf.clear();
        definir(u"CgcCpf"_s, {});
        visao_.Focar(u"CgcCpf"_s);
        return false;
    }
    // A number already on file is only warned about and the method still returns true. The warning
    // is left out when the user is already on the confirm button.
    if (dados().Clientes().ExisteCgcCpf(doc) &&
        visao_.Focado() != u"btOkClie"_s) {
        TMessageUtil::MostrarAlerta(u"CGC já informado."_s, nullptr, kAlerta);
        visao_.Focar(u"InscEstCI"_s);
    }
    return true;
}

void TMotorLancamento::LerPainelCliente()
{
    // Filled by position: the texts must keep the order in which TClienteRapido declares its
    // members. MostrarPainelCliente is the way back and pairs the same nine fields.
    clienteRapido_ = {texto(u"NomeCliente"_s), texto(u"Endereco"_s), texto(u"Bairro"_s), texto(u"Estado"_s),
                      texto(u"CodCidade"_s),   texto(u"Telefone"_s), texto(u"CBTP"_s),   texto(u"CgcCpf"_s),
                      texto(u"InscEstCI"_s)};
}

void TMotorLancamento::MostrarPainelCliente()
{
    const TClienteRapido& c = clienteRapido_;
    const QString valores[] = {c.Nome, c.Endereco, c.Bairro, c.Estado, c.CodCidade, c.Telefone, c.PessoaFJ,
                               c.CgcCpf, c.InscEst};
    const QString campos[] = {u"NomeCliente"_s, u"Endereco"_s, u"Bairro"_s, u"Estado"_s, u"CodCidade"_s,
                              u"Telefone"_s,    u"CBTP"_s,     u"CgcCpf"_s, u"InscEstCI"_s};
    // The bound must equal the length of both arrays; a new customer field has to be added to both
    // at the same position and counted here.
    for (int i = 0; i < 9; ++i)
        definir(campos[i], valores[i]);
}

bool TMotorLancamento::EstExit()
{
    const QString uf = texto(u"Estado"_s).trimmed().toUpper();
    if (uf.isEmpty())
        return true;
    // A state is accepted if at least one city is registered for it. The city fields open only
    // after that, since a city is looked up within its state.
    if (dados().Cidades().PrimeiraCidadeDoEstado(uf).isNull()) {
        TMessageUtil::MostrarAlerta(u"Não há cidades cadastradas para este estado."_s, nullptr, kAlerta);
        habilitar({u"CodCidade"_s, u"MostraCidade"_s}, false);
        visao_.Focar(u"Estado"_s);
        return false;
    }
    habilitar({u"CodCidade"_s, u"MostraCidade"_s}, true);
    visao_.Focar(u"CodCidade"_s);
    return true;
}

bool TMotorLancamento::FCodigocidadeExit()
{
    const QString uf = texto(u"Estado"_s).trimmed().toUpper();
    if (uf.isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Estado não pode ficar em branco."_s, nullptr, kAlerta);
        definir(u"Estado"_s, {});
        definir(u"CodCidade"_s, {});
        visao_.Focar(u"Estado"_s);
        return false;
    }
    if (texto(u"CodCidade"_s).trimmed().isEmpty())
        return true;
    // The code is padded to five digits before the lookup, so "123" is searched as "00123", and it
    // must belong to the typed state, not merely exist.
    const QString cod = padZeros(texto(u"CodCidade"_s), 5);
    const QVariant nome = dados().Cidades().NomeCidadeDoEstado(cod, uf);
    if (nome.isNull()) {
        TMessageUtil::MostrarAlerta(u"Cidade não cadastrada."_s, nullptr, kAlerta);
        definir(u"CodCidade"_s, {});
        visao_.Focar(u"CodCidade"_s);
        return false;
    }
    definir(u"CodCidade"_s, cod);
    definir(u"MostraCidade"_s, nome.toString());
    return true;
}

bool TMotorLancamento::btOkClieClick()
{
    // The person type is checked before the document, and the panel stays open at the first
    // refusal.
    if (!CbTpExit2() || !CgcCpfExit2())
        return false;
    definir(u"MostraCliente"_s, clienteRapido_.Nome);
    visao_.Mostrar(u"pCadCliente"_s, false);
    painelCliente_ = false;
    habilitar(kCamposPedido, true);
    visao_.Habilitar(u"CodPedido"_s, false);
    if (visao_.Habilitado(u"CodVendedor"_s))
        visao_.Focar(u"CodVendedor"_s);
    // Registering is optional. If the user declines or the saving fails, the order goes on under
    // the counter code with the typed name, and the method returns true all the same.
    if (TMessageUtil::Perguntar(u"Deseja adicionar esse cliente no cadastro?"_s))
        PGravaCliente();
    return true;
}

void TMotorLancamento::btCanClieClick()
{
    visao_.Mostrar(u"pCadCliente"_s, false);
    painelCliente_ = false;
    habilitar(kCamposPedido, true);
    visao_.Habilitar(u"CodPedido"_s, false);
    if (visao_.Habilitado(u"CodCliente"_s))
        visao_.Focar(u"CodCliente"_s);
}

QString TMotorLancamento::FGeraCodigoCliente()
{
    const auto paracad = TParametrosBO::getInstancia(conexao_)->RetornaParacad();
    const QString modo = paracad->GetCodclienteemp();
    QString codigo = texto(u"CodCliente"_s);
    bool livre = false;
    // Draws until one try reports a free code, with codigo carried from one try to the next. An
    // exception leaves the loop and is caught in PGravaCliente.
    while (!livre) {
        // The quick register keeps each number drawn at once, whatever
        // becomes of the customer's row: a code once handed out is never
        // handed out again.
        conexao_->ExecutarEmTransacaoPropria(
            [&] { livre = dados().NumeracaoClientes().FGeraCodigoCliente(modo, filial(), codigo); });
    }
    return codigo;
}

bool TMotorLancamento::PGravaCliente()
{
    try {
        // The code is drawn before the insert's transaction begins, so a failed insert leaves a
        // gap in the numbering rather than giving the number back.
        const QString codigo = FGeraCodigoCliente();
        QString doc = clienteRapido_.CgcCpf;
        doc.remove(u'.').remove(u'-').remove(u'/');
        TCliente novo;
        novo.SetCodcliente(codigo);
        novo.SetNome(clienteRapido_.Nome);
        novo.SetEndereco(clienteRapido_.Endereco);
        novo.SetBairro(clienteRapido_.Bairro);
        novo.SetEstado(clienteRapido_.Estado);
        novo.SetCodcidade(clienteRapido_.CodCidade);
        novo.SetFone(FSomenteDigitos(clienteRapido_.Telefone));
        novo.SetPessoa_fj(clienteRapido_.PessoaFJ == u"J"_s ? u"J"_s : u"F"_s);
        novo.SetCgccpf(doc.trimmed());
        novo.SetInscest(clienteRapido_.InscEst);
        conexao_->ExecutarEmTransacao([&] { dados().Clientes().InsereClienteRapido(novo); });
        // The screen takes the new code only after the insert has gone through. The field is then
        // closed, so the order stays with the customer just registered.
        definir(u"CodCliente"_s, codigo);
        visao_.Habilitar(u"CodCliente"_s, false);
        return true;
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(u"Ocorreu um erro durante a gravação do cliente: \r"_s + QString::fromUtf8(e.what()) +
                                      u"\r"_s + u"Tente novamente."_s,
                                  nullptr, u"Erro"_s);
        return false;
    }
}

// --- totals -----------------------------------------------------------------------

void TMotorLancamento::DescontoChange()
{
    const double perc = numero(texto(u"Desconto"_s));
    const double itens = numero(texto(u"VlrTotItems"_s));
    // Here the percent is what the user typed and the value follows from it; DescVrlChange goes
    // the other way.
    definir(u"DescVrl"_s, formatoBR::numero(TFuncoes::CalcularPercentual(itens, perc), 2));
    AtualizaTotalPedido();
}

void TMotorLancamento::DescVrlChange()
{
    const double valor = numero(texto(u"DescVrl"_s));
    const double itens = numero(texto(u"VlrTotItems"_s));
    // No items: no percent can be told from the value.
    definir(u"Desconto"_s, formatoBR::numero(itens == 0 ? 0 : valor * 100 / itens, 2));
    AtualizaTotalPedido();
}

void TMotorLancamento::AtualizaTotalPedido()
{
    // Items of 200 with a discount of 20 and freight of 15 give 195. The figures are read back
    // from the screen texts, so both discount handlers must write their field before calling this.
    definir(u"TotalPedido"_s, formatoBR::numero(numero(texto(u"VlrTotItems"_s)) - numero(texto(u"DescVrl"_s)) +
                                                    numero(texto(u"Frete"_s)),
                                                2));
}

bool TMotorLancamento::FValidaDesconto(const QString& Controle)
{
    // A negative discount would raise the sale past its items' total: it is
    // refused and both discount fields start over.
    if (numero(texto(u"Desconto"_s)) < 0 || numero(texto(u"DescVrl"_s)) < 0) {
        // Controle only chooses the message and the field to return to; the test looks at both
        // fields whichever one was left.
        TMessageUtil::MostrarAlerta(Controle == u"Desconto"_s ? u"Percentual de desconto não pode ser negativo."_s
                                                              : u"Valor do desconto não pode ser negativo."_s);
        definir(u"Desconto"_s, {});
        definir(u"DescVrl"_s, {});
        AtualizaTotalPedido();
        visao_.Focar(Controle == u"Desconto"_s ? u"Desconto"_s : u"DescVrl"_s);
        return false;
    }
    // A value above the items' total is caught through the percent that DescVrlChange derived: 250
    // on items of 200 shows as 125. Exactly 100 is allowed.
    if (numero(texto(u"Desconto"_s)) <= 100)
        return true;
    if (Controle == u"Desconto"_s) {
        TMessageUtil::MostrarAlerta(u"Percentual de desconto não pode ser maior que 100."_s);
        definir(u"Desconto"_s, {});
        visao_.Focar(u"Desconto"_s);
    } else {
        TMessageUtil::MostrarAlerta(u"Valor do desconto não pode ser maior que o total da venda."_s);
        definir(u"DescVrl"_s, {});
        visao_.Focar(u"DescVrl"_s);
    }
    return false;
}

void TMotorLancamento::PRecalculaPrecos()
{
    const int linha = linha_;
    double total = 0;
    for (int r = 1; r < grade_.size(); ++r) {
        if (grade_[r][0].trimmed().isEmpty())
            continue;
        const double q = numero(grade_[r][3]);
        const double p = numero(grade_[r][4]);
        const double d = numero(grade_[r][5]);
        grade_[r][3] = formatarMascara(mascaraQuantidade(), q);
        // With price 10, discount 5 percent and quantity 3 this is (10 - 0.5) * 3 = 28.5.
        grade_[r][6] = formatarMascara(mascaraValor(), (p - d * p / 100) * q);
        // Adds the formatted figure read back from the cell, so the order total agrees with the
        // item totals the grid shows.
        total += numero(grade_[r][6]);
    }
    // Has to wait for the loop, because FDesconto adds up the item totals just written. Items of
    // 200 with a discount value of 20 give 10 percent, and the total falls to 180 before freight.
    percDescontoGeral_ = FDesconto();
    totalItensRecalculado_ = total;
    total -= total * percDescontoGeral_ / 100;
    if (!naoInsereFrete_)
        total += numero(texto(u"Frete"_s));
    definir(u"TotalPedido"_s, formatoBR::numero(total, 2));
    linha_ = linha;
    mostrarGrade();
}

double TMotorLancamento::FDesconto()
{
    double total = 0;
    // Stops at the first row without a total, so rows after a gap do not count.
    for (int r = 1; r < grade_.size() && !grade_[r][6].trimmed().isEmpty(); ++r)
        total += numero(grade_[r][6]);
    const double desc = numero(texto(u"DescVrl"_s));
    // Without a discount or without items the answer is 0, which also keeps the division away from
    // a zero total.
    return desc != 0 && total != 0 ? desc * 100 / total : 0;
}

bool TMotorLancamento::FIncluiEncargoItem()
{
    if (TParametrosBO::getInstancia(conexao_)->RetornaParafat()->GetAlteraprecopdv() == u"N"_s)
        return true;
    return TParametrosBO::getInstancia(conexao_)->RetornaParatlm()->GetUsaacrescimoprecoeditavel() == u"S"_s;
}

double TMotorLancamento::FTaxaAumentoPreco()
{
    const QString prazo = texto(u"CodPrazo"_s).trimmed();
    // No surcharge applies when the parameters do not call for it or no term is given. A term
    // whose increase is null converts to 0 as well.
    if (!FIncluiEncargoItem() || prazo.isEmpty())
        return 0;
    return dados().Condicoes().AumentoPreco(prazo).toDouble();
}

bool TMotorLancamento::FChecaLimiteValor(double Valor)
{
    const double limite = TParametrosBO::getInstancia(conexao_)->RetornaParafat()->GetVlrmaximopdv();
    // A limit of zero or less means no limit, and a sale exactly at the limit still passes.
    if (limite <= 0 || Valor <= limite)
        return true;
    if (!TMessageUtil::Perguntar(u"O valor desta venda ultrapassou o limite máximo de "_s +
                                 formatarMascara(u"#,###,##0.00"_s, limite) +
                                 u".\rDeseja informar a senha de liberação?"_s))
        return false;
    const bool liberado = Registro<IDialogosLanca>::exigido().FInfSenha(u"10"_s);
    // The closing is told the outcome, released or not, if one is registered. When the user
    // declines to give the password, the method has already returned and the closing hears
    // nothing.
    if (auto* fechamento = Registro<IFechamentoLanca>::atual())
        fechamento->DefinirLiberacaoLimite(liberado);
    return liberado;
}

// --- F12 -----------------------------------------------------------------------------

bool TMotorLancamento::bbOKPedidoCClick()
{
    naoInsereFrete_ = TParametrosBO::getInstancia(conexao_)->BuscaParafat()->GetNaoinserefrete() == u"S"_s;
    // Must precede the field checks below, which recognise the hand-over by this focus.
    visao_.Focar(kF12);
    if (painelCliente_) {
        TMessageUtil::MostrarAlerta(u"Por favor, confirme ou cancele os dados do cliente."_s);
        visao_.Focar(u"btOkClie"_s);
        return false;
    }
    // Typing leaves a blank row at the end, which would fail as an item. It is dropped only if
    // titles and at least one item row remain.
    if (grade_.size() > 2 && grade_.last()[0].trimmed().isEmpty())
        grade_.removeLast();
    if (!CodPedidoExit2() || !CodClienteExit2() || !CodVendedorExit2())
        return false;
    if (texto(u"CodCliente"_s) == kBalcao) {
        // Counter sales go out under term "000", whatever was typed before.
        definir(u"CodPrazo"_s, u"000"_s);
    }
    const auto semItens = [&] {
        if (grade_.size() < 2 || grade_[1][1].trimmed().isEmpty()) {
            TMessageUtil::MostrarAlerta(u"Não há produtos digitados. Impossível a gravação."_s);
            return true;
        }
        return false;
    };
    if (semItens() || !FDataPedidoPreenchida())
        return false;
    // Every cell of each item row is checked again, and the first one refused sends the user back
    // to the grid before anything reaches the closing.
    for (int r = 1; r < grade_.size(); ++r)
        for (int c = 0; c < kColunas; ++c)
            if (!fFormataItens(c, r, true)) {
                visao_.Focar(u"GridProd"_s);
                return false;
            }
    definir(u"VlrTotItems"_s, formatoBR::numero(FSomaItens(), 2));
    if (semItens() || !FValidaDesconto(u"Desconto"_s))
        return false;
    // Writes TotalPedido, which the hand-over reads below, so it must run after the items and the
    // discount have been accepted.
    PRecalculaPrecos();
    IFechamentoLanca& fechamento = Registro<IFechamentoLanca>::exigido();
    statusLancamento_ = u"FATURANDO"_s;
    const auto paracad = TParametrosBO::getInstancia(conexao_)->RetornaParacad();
    // Where the parameter lets blocked customers buy, they still reach the closing, but with these
    // payment buttons off. Buttons are named by their full captions, so a changed caption in the
    // closing must be changed here too.
    if (paracad->GetPermitevendaclientebloqueado() == 1) {
        const auto cliente = TClienteDao(conexao_).RetornaCliente(texto(u"CodCliente"_s));
        if (cliente && cliente->GetClibloqueado() == u"S"_s)
            fechamento.DesabilitarBotoes({u"F5 &Proposta"_s, u"F8 C&heque"_s, u"F9 &Receber"_s, u"F11 &Bancos"_s,
                                          u"F10 &Troca"_s});
    }
    IFechamentoLanca::TEntrega dados;
    // TotalGeral is before the discount and TotalVenda after it: items of 200, discount 20 and
    // freight 15 give 215 and 195, or 200 and 180 when freight is left out.
    dados.TotalGeral = numero(texto(u"VlrTotItems"_s)) + (naoInsereFrete_ ? 0 : numero(texto(u"Frete"_s)));
    dados.TotalVenda = numero(texto(u"TotalPedido"_s));
    dados.CodCliente = texto(u"CodCliente"_s);
    dados.NomeCliente = texto(u"MostraCliente"_s);
    dados.CodPrazo = texto(u"CodPrazo"_s);
    dados.DescricaoPrazo = texto(u"MostraPrazo"_s);
    dados.DescVrl = numero(texto(u"DescVrl"_s));
    dados.Observacao = texto(u"Observacao"_s);
    fechamento.Receber(dados);
    valorAcrescimo_ = 0;
    if (!texto(u"CodPrazo"_s).trimmed().isEmpty())
        valorAcrescimo_ = dados.TotalVenda * FTaxaAumentoPreco() / 100;
    fechamento.Mostrar();
    return true;
}

// The customer's credit situation told as warnings when the customer is
// chosen; the order goes on whatever it finds. With blocked customers
// allowed to buy, only an inactive register is told.
void TMotorLancamento::avisarCreditoCliente(const TCliente& Cliente)
{
    const auto paracad = TParametrosBO::getInstancia(conexao_)->RetornaParacad();
    if (paracad && paracad->GetPermitevendaclientebloqueado() == 1 && Cliente.GetAtivo().trimmed() != u"N"_s)
        return;
    TClienteValidacao v;
    v.Nome = Cliente.GetNome();
    v.CliBloqueado = Cliente.GetClibloqueado().trimmed();
    v.Ativo = Cliente.GetAtivo().trimmed();
    v.LimiteCredito = Cliente.GetLimitecredito();
    v.Dt_ValCad = Cliente.GetDt_valcad().date();
    // The lowest and highest branch codes span the whole range, so open titles from other branches
    // count towards the customer's situation too.
    const QString primeira = dados().Filiais().MenorCodigo().toString();
    const QString ultima = dados().Filiais().MaiorCodigo().toString();
    QString codigo = Cliente.GetCodcliente();
    FVerificaCreditoCliente(codigo, true, v, FTitulosAbertosCliente(conexao_, primeira, ultima, codigo),
                            paracad ? paracad->GetBloqclidebito().trimmed() : QString(), 0,
                            formatoBR::lerData(dataMovimento()),
                            [](double Valor, const QString& Moeda, const QDate& Data) {
                                // Amounts are converted to currency "01" at the date the check
                                // passes in, which has to be turned into text first.
                                return FConverteMoeda(Moeda, u"01"_s, formatoBR::data(Data), Valor);
                            });
}
