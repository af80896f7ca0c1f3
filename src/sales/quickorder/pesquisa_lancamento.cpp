// Counter orders already stored: the number typed in an option, the order
// shown back on the screen, its deletion and the observation of a billed one.
#include "sales/quickorder/motor_lancamento.h"

#include "sales/quickorder/complpedido_dao.h"
#include "sales/quickorder/consultas_lancamento.h"
#include "sales/prints/constantes_lancamento.h"
#include "sales/quickorder/dados_lancamento.h"

#include "core/db/sql_connection.h"
#include "core/datas/rotinas_data.h"
#include "core/db/sql_query.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/formato_br.h"
#include "core/texto/rotinas_numero.h"
#include "model/estoque/documentos/colecao_kit.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pagamentos/caixa/movimen_dao.h"
#include "model/pagamentos/titulos/docurec_dao.h"
#include "model/pagamentos/titulos/movirec_dao.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/parametros_bo.h"
#include "params/pdv/parapdv.h"
#include "params/vendas/paraped.h"
#include "rotinas/diarios/rotinas_diarios.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

using namespace lanca;

// Loads the header of a stored order, partly into members that PMostraDadosPedidoC, the deletions
// and the observation change work from, partly straight into the screen fields. When no valid
// order matches, it returns false before touching either, so the order loaded earlier stays in the
// members.
bool TMotorLancamento::fMontaSqlPedidoC(const QString& CodEmpresa, const QString& TipoPedido,
                                        const QString& CodPedido)
{
    TSQLQuery q(conexao_);
    dados().Pedidos().AbrePedidoValido(q, CodEmpresa, TipoPedido, CodPedido);
    if (q.IsEmpty())
        return false;
    codPedidoGravado_ = CodPedido;
    // Trimmed because PMostraDadosPedidoC compares the code as a whole with "99999999"; padding
    // from the column would make that test fail.
    clientePedido_ = q.FieldByName(u"CODCLIENTE"_s).AsString().trimmed();
    faturadoPedido_ = q.FieldByName(u"FATURADO"_s).AsString();
    descontoPercPedido_ = q.FieldByName(u"DESCONTOPERC"_s).AsFloat();
    descontoVlrPedido_ = q.FieldByName(u"DESCONTOVLR"_s).AsFloat();
    observacaoPedido_ = q.FieldByName(u"OBSERVACAO"_s).AsString();
    observacao1Pedido_ = q.FieldByName(u"OBSERVACAO1"_s).AsString();
    codPedidoTroca_ = q.FieldByName(u"CODPEDIDOTROCA"_s).AsString();
    definir(u"CodVendedor"_s, q.FieldByName(u"CODVENDEDOR"_s).AsString());
    definir(u"CodPrazo"_s, q.FieldByName(u"CODPRAZO"_s).AsString());
    const QVariant data = q.FieldByName(u"DATAPEDIDO"_s).AsVariant();
    definir(u"DataPedido"_s, data.isNull() ? QString() : formatoBR::data(data.toDateTime().date()));
    definir(u"Comissao"_s, formatoBR::numero(q.FieldByName(u"COMISSAO"_s).AsFloat(), 2));
    definir(u"Frete"_s, formatoBR::numero(q.FieldByName(u"FRETE"_s).AsFloat(), 2));
    return true;
}

// Shows the order that fMontaSqlPedidoC has put in the members, so it must run after a call that
// returned true. The items are loaded before the totals, since the discount amount and percent are
// both worked out from their sum.
void TMotorLancamento::PMostraDadosPedidoC()
{
    definir(u"CodPedido"_s, codPedidoGravado_);
    definir(u"CodCliente"_s, clientePedido_);
    // The observation may come from either of two columns; the blob one is shown only when the
    // point-of-sale parameters exist and say "S". PAlteraObservacao makes the same choice when it
    // writes.
    const auto parapdv = TParametrosBO::getInstancia(conexao_)->RetornaParapdv();
    definir(u"Observacao"_s, parapdv && parapdv->GetUtilizapedidocobservacaoblob() == u"S"_s ? observacaoPedido_
                                                                                              : observacao1Pedido_);
    // The customer: the walk-in one from the order's complement.
    if (clientePedido_ == u"99999999"_s) {
        if (const auto c = dados().Complementos().RetornaComplemento(filial(), kTipo, codPedidoGravado_)) {
            clienteRapido_.Nome = c->Nome;
            clienteRapido_.Endereco = c->Endereco;
            clienteRapido_.Bairro = c->Bairro;
            clienteRapido_.Telefone = c->Fone;
            clienteRapido_.Estado = c->Estado;
            clienteRapido_.CodCidade = c->CodCidade;
            clienteRapido_.CgcCpf = c->CgcCpf;
            clienteRapido_.InscEst = c->InscEst;
            definir(u"MostraCliente"_s, clienteRapido_.Nome);
        }
    } else if (const auto cliente = TClienteDao(conexao_).RetornaCliente(clientePedido_)) {
        clienteRapido_.Nome = cliente->GetNome();
        clienteRapido_.Endereco = cliente->GetEndereco();
        clienteRapido_.Bairro = cliente->GetBairro();
        clienteRapido_.Telefone = cliente->GetFone();
        clienteRapido_.Estado = cliente->GetEstado();
        clienteRapido_.CodCidade = cliente->GetCodcidade();
        clienteRapido_.CgcCpf = cliente->GetCgccpf();
        clienteRapido_.InscEst = cliente->GetInscest();
        clienteRapido_.PessoaFJ = cliente->GetPessoa_fj();
        definir(u"MostraCliente"_s, cliente->GetNome());
    }
    PMostraDadosPedidoI();
    if (faturadoPedido_ == u"S"_s) {
        definir(u"lblInfo"_s, u"Faturado"_s);
        visao_.DefinirCor(u"lblInfo"_s, Qt::blue);
        visao_.Mostrar(u"lblInfo"_s, true);
    }
    const double itens = FSomaItens();
    // With no amount on the screen and a stored percent, the amount is derived: 12.5 percent on
    // items of 80.00 gives 10.00. Otherwise the stored amount is taken, except in option "L" with
    // a stored percent, where the amount already on the screen stays.
    double descVrl = numero(texto(u"DescVrl"_s));
    // The percent is rounded to two decimals and then divided by 100 to become a fraction: 3.33 on
    // 10.00 gives 0.333, which ends as 0.33.
    if (descVrl == 0 && descontoPercPedido_ > 0)
        descVrl = TFuncoes::TruncarDecimais(2, std::round(descontoPercPedido_ * 100) / 100 / 100 * itens);
    else if (opcao_ != u"L"_s || descontoPercPedido_ == 0)
        descVrl = descontoVlrPedido_;
    definir(u"VlrTotItems"_s, formatoBR::numero(itens, 2));
    // The percent shown next is worked back from this amount, not copied from the order, so 10.00
    // on 80.00 shows 12.5 percent even when the order stored only an amount.
    definir(u"DescVrl"_s, formatoBR::numero(descVrl, 2));
    // An order whose items add up to nothing shows no percent.
    definir(u"Desconto"_s, formatoBR::numero(itens == 0 ? 0 : descVrl * 100 / itens, 2));
    AtualizaTotalPedido();
}

// Fills the grid from the valid items of the order in codPedidoGravado_. Row 0 is the title, so
// items start at row 1; the columns are code, description, unit, quantity, price, discount percent
// and total.
void TMotorLancamento::PMostraDadosPedidoI()
{
    // The grid restarts as its title row plus one blank row, which the first item takes over; an
    // order without items still leaves a row for the cursor. The default given to value() covers a
    // grid that has no rows yet.
    grade_ = {grade_.value(0, QStringList(kColunas)), QStringList(kColunas)};
    TSQLQuery q(conexao_);
    dados().Itens().AbreItensValidos(q, filial(), kTipo, codPedidoGravado_);
    int r = 1;
    for (q.First(); !q.Eof(); q.Next()) {
        // An item whose product is not found is skipped without advancing r, so the following rows
        // close up and leave no blank line.
        const auto produto = FMontaSqlProduto(q.FieldByName(u"CODPROD"_s).AsString());
        if (!produto)
            continue;
        PCarregaKitPedido(produto->CodProd);
        while (grade_.size() <= r)
            grade_ << QStringList(kColunas);
        const double preco = q.FieldByName(u"PRECOUNIT"_s).AsFloat();
        // The stored discount is an amount per unit, so it comes off the price before the
        // multiplication: 3 units at 10.00 with 1.00 off total 27.00, and the grid shows 10
        // percent.
        const double desconto = q.FieldByName(u"DESCONTOVLR"_s).AsFloat();
        double total = q.FieldByName(u"TOTALITEM"_s).AsFloat();
        const double quantidade = q.FieldByName(u"QUANTIDADE"_s).AsFloat();
        // A stored total wins and only a null one is computed. The test is on the variant because
        // a plain double cannot tell a null from a stored zero.
        if (q.FieldByName(u"TOTALITEM"_s).AsVariant().isNull())
            total = quantidade * (preco - desconto);
        grade_[r] = {produto->CodProd,
                     produto->Descricao,
                     q.FieldByName(u"UNIDADESAIDA"_s).AsString(),
                     formatarMascara(mascaraQuantidade(), quantidade),
                     formatarMascara(mascaraValor(), preco),
                     // An item stored without price has no discount percent.
                     formatarMascara(kPercentual, preco == 0 ? 0 : desconto * 100 / preco),
                     formatarMascara(kPercentual, total)};
        ++r;
    }
    Posicionar(0, 1);
    definir(u"VlrTotItems"_s, formatoBR::numero(FSomaItens(), 2));
}

// Decides by opcao_ what the order number typed is used for. It returns false when the number is
// refused, and also when a billed order was dealt with here and the screen has gone back to its
// start.
bool TMotorLancamento::CodPedidoExit2()
{
    if (!visao_.Habilitado(u"CodPedido"_s))
        return true;
    if (texto(u"CodPedido"_s).trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Código do pedido é obrigatório."_s, nullptr, u"Alerta"_s);
        PLimpaCampos();
        visao_.Focar(u"CodPedido"_s);
        return false;
    }
    // Option "I" takes the number as it stands: it is neither padded nor looked up.
    if (opcao_ == u"I"_s)
        return true;
    // Orders are looked up by an eight-character number, so "123" becomes "00000123"; a longer
    // entry is not cut.
    const QString cod = texto(u"CodPedido"_s).trimmed().rightJustified(8, u'0');
    definir(u"CodPedido"_s, cod);
    if (!fMontaSqlPedidoC(filial(), kTipo, cod)) {
        TMessageUtil::MostrarAlerta(u"Pedido não cadastrado."_s, nullptr, u"Alerta"_s);
        PLimpaCampos();
        visao_.Focar(u"CodPedido"_s);
        return false;
    }
    // A billed order cannot be deleted here, and in option "A" only its observation may change;
    // both paths return before the fields are opened for editing. With other options it is shown
    // like an unbilled one.
    if (faturadoPedido_ == u"S"_s) {
        if (opcao_ == u"E"_s) {
            TMessageUtil::MostrarAlerta(u"Pedido já faturado."_s, nullptr, u"Alerta"_s);
            PLimpaCampos();
            visao_.Focar(u"CodPedido"_s);
            return false;
        }
        if (opcao_ == u"A"_s) {
            PMostraDadosPedidoC();
            if (TMessageUtil::Perguntar(u"Pedido já faturado. Deseja alterar a observação?"_s))
                PAlteraObservacao();
            voltarAoInicio();
            return false;
        }
    }
    PMostraDadosPedidoC();
    PCamposPedido(false);
    // The local variable hides the accessor of the same name, even inside its own initializer, so
    // the call needs this->.
    const TParaped* paraped = &this->paraped();
    // When this parameter is "S", option "E" marks the order as deleted instead of removing its
    // rows, and a consulted order gets its change button disabled.
    const bool controla = paraped && paraped->GetControlaalteracaopedidos() == u"S"_s;
    if (opcao_ == u"L"_s) {
        PImprimePedido();
        PExecutaOpcao();
    } else if (opcao_ == u"E"_s) {
        if (controla)
            PExcluiPedidoLancado();
        else
            PExcluiCab();
        pedidoCarregado_ = false;
    } else if (opcao_ == u"A"_s) {
        // The general call comes first and the three fields are shut after it, so the loaded order
        // keeps its number, date and customer while the rest is edited.
        PCamposPedido(true);
        habilitar({u"CodPedido"_s, u"DataPedido"_s, u"CodCliente"_s}, false);
        habilitar({u"bbCancPedC"_s, u"bbOKPedidoC"_s}, true);
        if (visao_.Habilitado(u"CodVendedor"_s))
            visao_.Focar(u"CodVendedor"_s);
    } else {
        // The remaining options only show the order and offer the next actions on it. The confirm
        // button stays off because nothing is being entered.
        visao_.Habilitar(u"BtExcCab"_s, permiteExcluir_);
        visao_.Habilitar(u"BtAltCab"_s, !controla);
        habilitar({u"btImpCab"_s, u"btPesqAut"_s}, true);
        visao_.Habilitar(u"bbOKPedidoC"_s, false);
        for (const QString& c : {u"LbPrazo"_s, u"CodPrazo"_s, u"MostraPrazo"_s})
            visao_.Mostrar(c, true);
        pedidoCarregado_ = true;
    }
    return true;
}

// --- the search panel ------------------------------------------------------------

bool TMotorLancamento::dataIniExit()
{
    // remove() changes d itself, so this copy serves only the emptiness test, where a field
    // holding just slashes and blanks counts as empty. The text is read again below to be
    // completed.
    QString d = texto(u"dataIni"_s);
    if (d.remove(u'/').trimmed().isEmpty()) {
        // A blank start becomes a very early date, written into the field because bbPesquisaClick
        // takes the range from there.
        definir(u"dataIni"_s, u"01/01/1901"_s);
        return true;
    }
    d = FCompletaData(texto(u"dataIni"_s));
    if (!formatoBR::lerData(d).isValid()) {
        TMessageUtil::MostrarAlerta(u"Data inválida."_s, nullptr, u"Alerta"_s);
        definir(u"dataIni"_s, {});
        visao_.Focar(u"dataIni"_s);
        return false;
    }
    definir(u"dataIni"_s, d);
    return true;
}

// Checks the end date and then the range. It reads dataIni as the screen holds it, so dataIniExit
// should have run first; a start that does not parse skips the comparison, and equal dates pass as
// a one-day range.
bool TMotorLancamento::DatafimExit()
{
    QString d = texto(u"Datafim"_s);
    if (d.remove(u'/').trimmed().isEmpty()) {
        // A blank end gets a far date and still goes through the range check below.
        definir(u"Datafim"_s, u"31/12/2999"_s);
    } else {
        d = FCompletaData(texto(u"Datafim"_s));
        if (!formatoBR::lerData(d).isValid()) {
            TMessageUtil::MostrarAlerta(u"Data inválida."_s, nullptr, u"Alerta"_s);
            visao_.Focar(u"Datafim"_s);
            return false;
        }
        definir(u"Datafim"_s, d);
    }
    const QDate ini = formatoBR::lerData(texto(u"dataIni"_s));
    if (ini.isValid() && formatoBR::lerData(texto(u"Datafim"_s)) < ini) {
        TMessageUtil::MostrarAlerta(u"Data inicial não pode ser maior que a data final."_s, nullptr, u"Alerta"_s);
        visao_.Focar(u"Datafim"_s);
        return false;
    }
    return true;
}

// An empty code clears the name and passes, which hands the search an empty customer code.
// Otherwise the code is padded to eight characters, as "45" to "00000045", before the name is
// looked up.
bool TMotorLancamento::CodPesClienteExit()
{
    if (texto(u"CodPesCliente"_s).trimmed().isEmpty()) {
        definir(u"MostraClientePes"_s, {});
        return true;
    }
    const QString cod = texto(u"CodPesCliente"_s).trimmed().rightJustified(8, u'0');
    definir(u"CodPesCliente"_s, cod);
    const QVariant nome = dados().Clientes().NomeCliente(cod);
    if (nome.isNull()) {
        TMessageUtil::MostrarAlerta(u"Cliente não cadastrado."_s, nullptr, u"Alerta"_s);
        definir(u"CodPesCliente"_s, {});
        visao_.Focar(u"CodPesCliente"_s);
        return false;
    }
    definir(u"MostraClientePes"_s, nome.toString());
    return true;
}

// Runs the three field checks before searching, because they also write the completed dates and
// the padded code that the query reads. The first to fail stops the rest, so the clerk gets one
// message.
bool TMotorLancamento::bbPesquisaClick()
{
    if (!dataIniExit() || !DatafimExit() || !CodPesClienteExit())
        return false;
    const QList<TPedidoPesquisado> achados = dados().Consultas().PesquisaPedidos(
        filial(), kTipo, QDateTime(formatoBR::lerData(texto(u"dataIni"_s)), QTime(0, 0)),
        QDateTime(formatoBR::lerData(texto(u"Datafim"_s)), QTime(0, 0)), texto(u"CodPesCliente"_s).trimmed());
    // The rows keep the order in which they go to the screen, because GridPedidoCDblClick uses the
    // picked row as an index here and takes the order number from column 0.
    pedidosPesquisa_.clear();
    for (const TPedidoPesquisado& p : achados)
        pedidosPesquisa_ << QStringList{
            p.CodPedido,   p.CodCliente,
            p.Nome,        p.DataPedido.isNull() ? QString() : formatoBR::data(p.DataPedido.toDateTime().date()),
            p.CodVendedor, p.NomeVendedor};
    visao_.MostrarPedidos(pedidosPesquisa_);
    // Clearing the fields also removes the limits the checks wrote for blank dates, so the next
    // search starts from empty fields.
    if (pedidosPesquisa_.isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Não há registro de pedidos para os dados digitados."_s);
        for (const QString& c : {u"dataIni"_s, u"Datafim"_s, u"CodPesCliente"_s, u"MostraClientePes"_s})
            definir(c, {});
        visao_.Focar(u"dataIni"_s);
        return false;
    }
    visao_.Focar(u"GridPedidoC"_s);
    return true;
}

// Linha counts from 0 over pedidosPesquisa_, with no title row, and a row outside it is ignored.
// The header is read again from the database, so an order that is no longer valid leaves the
// search panel open.
void TMotorLancamento::GridPedidoCDblClick(int Linha)
{
    if (Linha < 0 || Linha >= pedidosPesquisa_.size())
        return;
    definir(u"CodPedido"_s, pedidosPesquisa_[Linha][0]);
    if (!fMontaSqlPedidoC(filial(), kTipo, pedidosPesquisa_[Linha][0]))
        return;
    PMostraDadosPedidoC();
    visao_.Mostrar(u"PPesquisa"_s, false);
    const TParaped* paraped = &this->paraped();
    // The buttons end in the state CodPedidoExit2 gives a consulted order, with BtConsCab enabled
    // as well.
    visao_.Habilitar(u"BtExcCab"_s, permiteExcluir_);
    visao_.Habilitar(u"BtAltCab"_s, !(paraped && paraped->GetControlaalteracaopedidos() == u"S"_s));
    habilitar({u"btImpCab"_s, u"btPesqAut"_s, u"BtConsCab"_s}, true);
    visao_.Habilitar(u"bbOKPedidoC"_s, false);
    pedidoCarregado_ = true;
}

// Leaves the search and drops the option, the status and the order shown. With the kept list
// emptied too, GridPedidoCDblClick ignores any row until the next search.
void TMotorLancamento::bbvoltarClick()
{
    pedidosPesquisa_.clear();
    visao_.MostrarPedidos({});
    for (const QString& c : {u"dataIni"_s, u"Datafim"_s, u"CodPesCliente"_s, u"MostraClientePes"_s})
        definir(c, {});
    visao_.Mostrar(u"PPesquisa"_s, false);
    opcao_.clear();
    visao_.DefinirStatus({});
    PCamposPedido(false);
    PLimpaCampos();
    InicioDaTela();
    pedidoCarregado_ = false;
}

// Deletes the order's rows, in contrast to PExcluiPedidoLancado, which marks the order. It works
// on codPedidoGravado_ and clientePedido_, so an order must have been loaded. A refusal writes
// nothing.
void TMotorLancamento::PExcluiCab()
{
    pedidoCarregado_ = false;
    if (!TMessageUtil::PerguntarPadraoNao(u"Deseja excluir o pedido?"_s, u"Confirmação"_s)) {
        PExecutaOpcao();
        voltarAoInicio();
        return;
    }
    const QString cod = codPedidoGravado_;
    const QString cliente = clientePedido_;
    try {
        // The deletions share one transaction, and an exception in one step skips those after it.
        // Rows that depend on the order go first and the header last.
        conexao_->ExecutarEmTransacao([&] {
            dados().Complementos().ExcluiComplemento(filial(), kTipo, cod);
            // The log keys are collected while the item rows still exist, since they cannot be
            // read after ExcluiItensValidos. Each key joins branch, type, order, customer,
            // product, CODGRADE and the previous order.
            QStringList chaves;
            for (const TPedidoiDaoImpl::TChaveItem& item :
                 dados().Itens().ChavesItensValidosComOrigem(filial(), kTipo, cod))
                chaves << filial() + kTipo + cod + item.Codcliente + item.Codprod + item.Codgrade + item.Codpedidoant;
            for (const QString& k : chaves) {
                TSQLQuery log(conexao_);
                PGravaMovLogDbx(u"PEDIDOI"_s, k, u"E"_s, log, {});
            }
            dados().Itens().ExcluiItensValidos(filial(), kTipo, cod);
            // Receivables and cash rows are found by the branch plus an origin text made of type
            // and number: order "00000123" of type "55" gives "5500000123". Movements go before
            // their documents.
            dados().MovimentosReceber().ExcluiAVistaDaOrigem(filial(), kTipo + cod);
            dados().Receber().ExcluiAVistaDaOrigem(filial(), kTipo + cod);
            dados().MovimentosCaixa().ExcluiDaOrigem(filial(), kTipo + cod);
            TSQLQuery log(conexao_);
            PGravaMovLogDbx(u"PEDIDOC"_s, filial() + kTipo + cod + cliente, u"E"_s, log, {});
            dados().Pedidos().ExcluiCabecalho(filial(), kTipo, cod);
        });
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(u"Ocorreu um erro durante a exclusão do pedido: \r"_s + QString::fromUtf8(e.what()) +
                                      u"\r"_s + u"Tente novamente."_s,
                                  nullptr, u"Erro"_s);
        PExecutaOpcao();
        return;
    }
    PExecutaOpcao();
    InicioDaTela();
    visao_.DefinirStatus({});
    visao_.Habilitar(u"DataPedido"_s, false);
}

// Deletes by marking the order in a single update; this method touches no item, receivable or cash
// rows. CodPedidoExit2 chooses it over PExcluiCab when changes to orders are controlled.
void TMotorLancamento::PExcluiPedidoLancado()
{
    if (!TMessageUtil::PerguntarPadraoNao(u"Deseja excluir o pedido?"_s, u"Confirmação"_s))
        return;
    try {
        conexao_->ExecutarEmTransacao([&] {
            dados().Pedidos().MarcaExcluido(filial(), kTipo, codPedidoGravado_, clientePedido_);
        });
        TMessageUtil::MostrarInformacao(u"Pedido excluído com sucesso."_s);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarErro(u"Ocorreu um erro durante a exclusão do pedido: \r"_s + QString::fromUtf8(e.what()) +
                                      u"\r"_s + u"Tente novamente."_s,
                                  nullptr, u"Erro"_s);
        PExecutaOpcao();
    }
}

// Lets the clerk edit the observation of the loaded order and writes it to the column it was shown
// from. A cancelled dialog gives no value and nothing is written, while an emptied text is still a
// value and is saved.
void TMotorLancamento::PAlteraObservacao()
{
    const auto parapdv = TParametrosBO::getInstancia(conexao_)->RetornaParapdv();
    const bool blob = parapdv && parapdv->GetUtilizapedidocobservacaoblob() == u"S"_s;
    const auto nova = Registro<IDialogosLanca>::exigido().AlteraObservacao(blob ? observacaoPedido_
                                                                                 : observacao1Pedido_);
    if (!nova)
        return;
    if (blob)
        dados().Pedidos().AtualizaObservacao(filial(), codPedidoGravado_, kTipo, *nova);
    else
        dados().Pedidos().AtualizaObservacao1(filial(), codPedidoGravado_, kTipo, *nova);
    definir(u"Observacao"_s, *nova);
}
