// The payments of a sale against their DAV rows: the sale's payment
// collection written into the DAVPV_* tables, PAGAMENTODIGITAL and
// DAV_ENCERRAMENTO when a DAV is saved, and read back from them when it is
// loaded (or, for an older counter order, from its billing-closing row).
// Everything runs on the connection given, in whatever transaction it
// holds: nothing here starts, commits or rolls one back, so the DAV's save
// writes its payments with the rest of it or not at all.
#include "model/pedidos/venda/venda_bo.h"

#include "access/sessao/sessao.h"
#include "core/datas/datas.h"
#include "core/db/condicao_sql.h"
#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/texto/formato_br.h"
#include "model/pagamentos/bancos/bancos.h"
#include "model/pagamentos/bancos/bancos_dao.h"
#include "model/pagamentos/bancos/agencia.h"
#include "model/pagamentos/bancos/agencia_dao.h"
#include "model/pagamentos/cartoes/cartcon.h"
#include "model/pagamentos/cartoes/cartcon_dao.h"
#include "model/pagamentos/fechamento/col_pagamentos.h"
#include "model/pagamentos/formas/condpag.h"
#include "model/pagamentos/formas/condpag_dao.h"
#include "model/pagamentos/fechamento/dav_encerramento.h"
#include "model/pagamentos/fechamento/dav_encerramento_dao.h"
#include "model/pagamentos/fechamento/davpv.h"
#include "model/pagamentos/fechamento/davpv_dao.h"
#include "model/pagamentos/titulos/docurec.h"
#include "model/pagamentos/titulos/docurec_dao.h"
#include "model/pagamentos/fechamento/encefat.h"
#include "model/pagamentos/fechamento/encefat_dao.h"
#include "model/pagamentos/bancos/moviban.h"
#include "model/pagamentos/bancos/moviban_dao.h"
#include "model/pagamentos/cartoes/pagamento_cartao.h"
#include "model/pagamentos/digital/pagamento_digital.h"
#include "model/pagamentos/digital/pagamento_digital_dao.h"
#include "model/pagamentos/bancos/preterc.h"
#include "model/pagamentos/bancos/preterc_dao.h"
#include "model/pagamentos/fechamento/receber.h"
#include "model/pedidos/falha_dao.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/venda/venda.h"

namespace {

// Runs Passo; a failure is raised again as Prefixo + its text, keeping a
// database failure's codes so the save's caller still sees them.
template <class F>
auto comPrefixo(const char* Prefixo, F Passo)
{
    try {
        // Passo may return nothing, as in GravaEncerramento: C++ lets a function hand back a void
        // call, so one helper serves both kinds of step.
        return Passo();
    } catch (const std::exception& e) {
        // Prefixes nest as the failure climbs. A cheque that can't be built while the sale is
        // saved reads "Erro ao inserir pagamentos da venda.", then "Erro ao atualizar cheques do
        // DAV.", then "Erro ao gerar receber com cheques.", then the failure's own text, each on
        // its own line by the "\r" that ends every prefix. The call has to throw: past it, a
        // comPrefixo with a result would end without one.
        db::RelancarComMensagem(QString::fromUtf8(Prefixo) + MensagemDe(e), e);
    }
}

// The key every payment row of the sale is written under.
struct TChaveDav {
    QString Codempresa;
    QString Id_davpv;
};

// The two halves of the key come from different places: the company from the sale's header, the
// DAV id from the sale itself. Both are returned as copies, so the key stays as it was read even
// if the sale changes during the write.
TChaveDav chaveDa(const TVenda& Venda)
{
    // Without a header there is no company to key the rows by, so the sale is refused rather than
    // written under half a key.
    if (!Venda.vCabecalho)
        throw Exception(QStringLiteral("Venda sem cabeçalho."));
    return {Venda.vCabecalho->GetCodempresa(), Venda.GetId_davpv()};
}

// The sale is const but its collection is not: vPagamentos is a pointer, and constness stops at
// the pointer. GeraFinanciamento, GeraDeposito and the digital payments rely on this to change the
// collection's own rows in place.
TColPagamentos& pagamentosDa(const TVenda& Venda)
{
    if (!Venda.vPagamentos)
        throw Exception(QStringLiteral("Venda sem pagamentos."));
    return *Venda.vPagamentos;
}

// Works for any row type with these two setters. The digital payments and the closing row spell
// theirs differently, so PreencheChavePagamentosDigitais and GravaEncerramento set the key by
// hand.
template <class M>
void naChave(M& Linha, const TChaveDav& Chave)
{
    Linha.SetCodempresa(Chave.Codempresa);
    Linha.SetId_davpv(Chave.Id_davpv);
}

TCondicaoSQL doDav(const QString& Codempresa, const QString& Id_davpv)
{
    // The values travel as bound parameters, never inside the text. The text is a plain chain of
    // ANDs, so a caller may narrow it by appending " AND ..." and, when needed, one more
    // parameter, as AtualizaCreditos and RetornaPagamentosDAV do.
    return TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND ID_DAVPV = :ID_DAVPV"),
                        {{QStringLiteral("CODEMPRESA"), Codempresa}, {QStringLiteral("ID_DAVPV"), Id_davpv}});
}

// A date typed on a cheque ("dd/mm/yyyy") as the row stores it; the zero
// date when the text is not a date.
QDateTime dataDoTexto(const QString& Texto)
{
    // A typed "05/03/2024" becomes 5 March 2024 at midnight. Text that can't be read as a date
    // doesn't stop the save: the row gets the zero date, which textoDaData turns back into an
    // empty text on loading.
    const QDate d = formatoBR::lerData(Texto);
    return d.isValid() ? QDateTime(d, QTime(0, 0)) : datas::dataZero();
}

// A stored date as the cheque screens type it; empty for no date.
QString textoDaData(const QDateTime& Data)
{
    // The two tests are joined before the "?" applies, so either an invalid date or the zero date
    // gives the empty text.
    return !Data.isValid() || datas::ehDataZero(Data) ? QString() : formatoBR::data(Data.date());
}

// The receivable is written by hand-made schedule when its installments
// were typed (and add up to something), else by its term when it has a
// value.
bool temReceberManual(const TReceber& Receber)
{
    // The flag alone is not enough. With Manual on and installments adding up to 0, neither this
    // test nor temReceberAutomatico holds, whatever GetValor says, and no receivable is written.
    return Receber.GetManual() && Receber.TotalSemJuros() > 0;
}

// Takes the opposite side of the Manual flag from temReceberManual, so at most one of the two can
// hold and a sale is never written with both kinds of receivable at once.
bool temReceberAutomatico(const TReceber& Receber)
{
    return !Receber.GetManual() && Receber.GetValor() > 0;
}

// Financing and deposit: the row is updated when the DAV has one, else
// inserted; without a value the DAV's row is deleted.
template <class Dao, class M>
void gravarOuExcluir(Dao& D, const M& Linha, const TChaveDav& Chave)
{
    // The delete goes by Chave and not by the row, because GeraFinanciamento and GeraDeposito
    // leave a row without value unkeyed.
    if (Linha.GetValor() <= 0) {
        D.Excluir(Chave.Codempresa, Chave.Id_davpv);
        return;
    }
    // Atualizar and Inserir get only the row, so it must already carry the DAV's key; the caller
    // runs GeraFinanciamento or GeraDeposito first for that.
    if (D.Retornar(Chave.Codempresa, Chave.Id_davpv))
        D.Atualizar(Linha);
    else
        D.Inserir(Linha);
}

// ----- readers ----------------------------------------------------------

void carregarReceber(TSQLConnection* Conexao, TColPagamentos& Pagamentos, const TDavpv_receber& Linha,
                     const QDateTime& Datapedido, const QDateTime& Dataentrega, const QDateTime& Datafatura)
{
    // Only the term and the value are stored for an automatic receivable, not its installments, so
    // they are worked out again here. The value, the term and the dates have to be in place before
    // GerarParcelasAutomaticas is called.
    TReceber& receber = Pagamentos.Receber();
    receber.SetValor(Linha.GetValor());
    receber.SetCondpag(TCondpagDaoImpl(Conexao).RetornarCondpag(Linha.GetCodprazo()));
    receber.SetDataBase(Datapedido);
    receber.SetDataPadrao(Datapedido);
    receber.SetDataEntrega(Dataentrega);
    // A DAV not yet invoiced has no invoice date, or the zero date. The session's movement date
    // stands in for it, so the schedule is never generated from an empty date.
    const bool semFatura = !Datafatura.isValid() || datas::ehDataZero(Datafatura);
    receber.SetDataFatura(semFatura ? TSessao::getInstancia()->RetornaDataMovimento() : Datafatura);
    receber.GerarParcelasAutomaticas();
    // Marks the schedule as generated, so that the next save takes it through temReceberAutomatico
    // and stores it again by its term.
    receber.SetManual(false);
    // The stored document kind and term charge go in after the schedule is generated, so the row's
    // own values are the ones that stand.
    receber.SetTipoDoc(Linha.GetTipoDoc());
    receber.SetEncargoPrazo(Linha.GetEncargoPrazo());
}

void carregarReceberManual(TColPagamentos& Pagamentos, const TDavpv_recebermanualcab& Linha)
{
    // Fills the same TReceber that carregarReceber may have filled just before. Should a DAV have
    // both rows, the typed schedule replaces the value, document kind, base date, installments and
    // Manual flag.
    TReceber& receber = Pagamentos.Receber();
    receber.SetValor(Linha.GetValorreceber());
    receber.SetTipoDoc(Linha.GetTipoDoc());
    receber.SetDataBase(Linha.GetDtemissao());
    auto parcelas = std::make_unique<receber::TColParcelas>();
    // The installments come with the header row and are copied one by one. The installment rows
    // hold no interest, so each gets the header's single rate: a rate of 2 with three rows gives
    // three installments at 2, the reverse of what GeraReceberManualCab stores.
    for (const TDavpv_recebermanualparc* p : Linha.GetParcelas().Itens()) {
        auto parcela = std::make_unique<TParcela>();
        parcela->SetNumero(p->GetNumeroparcela());
        parcela->SetVencimento(p->GetVencimento());
        parcela->SetValor(p->GetValor());
        parcela->SetJuros(Linha.GetTaxajuros());
        parcelas->Adicionar(std::move(parcela));
    }
    receber.SetParcelas(std::move(parcelas));
    // Without this flag the next save would see a receivable with a value and no typed schedule,
    // and would write it by its term, losing the typed due dates.
    receber.SetManual(true);
}

// The mirror of the row filling in GeraCheques: a field added to one must be added to the other,
// or it is lost when a loaded DAV is saved again. Dates go back to text, as the collection's
// cheque holds them typed.
std::unique_ptr<TCheque> chequeDaLinha(const TDavpv_cheque& Linha)
{
    auto c = std::make_unique<TCheque>();
    c->CodBanco = Linha.GetCodbanco();
    c->CodAgencia = Linha.GetCodagencia();
    c->Conta = Linha.GetConta();
    c->NumCheque = Linha.GetNumcheque();
    c->SetDtEmissao(textoDaData(Linha.GetDt_emissao()));
    c->SetDtEntrada(textoDaData(Linha.GetDt_entrada()));
    c->SetValor(Linha.GetVlrcheque());
    c->CodCliente = Linha.GetCodcliente();
    c->Historico = Linha.GetHistorico();
    c->Sacado = Linha.GetSacado();
    c->CnpjCpf = Linha.GetCNPJCPF();
    c->Lancado = Linha.GetLancado();
    c->CodAdmCartao = Linha.GetCodadmcartao();
    c->DigConta = Linha.GetDigconta();
    c->DigAgencia = Linha.GetDigagen();
    c->NomeBanco = Linha.GetNomebanco();
    c->DigCheque = Linha.GetDigcheque();
    c->PessoaFJ = Linha.GetPessoaFJ();
    c->Telefone = Linha.GetTelefone();
    return c;
}

// Moves the rows of a list read into a list of the collection, each as the
// collection's own kind of line.
template <class Origem, class Destino, class F>
void acrescentar(std::unique_ptr<Origem> Lidos, Destino& Lista, F Converter)
{
    // A null list means nothing was read for this kind, and the collection's list is left as it
    // is.
    if (!Lidos)
        return;
    // The rows read belong to Lidos and die with it when this function ends, so Converter must
    // return a new object and must not keep a pointer to the row it is given.
    for (const auto* l : Lidos->Itens())
        Lista.Adicionar(Converter(*l));
}

}  // namespace

// ----- builders: the rows of one kind out of the collection --------------

std::unique_ptr<TDavpv_dinheiro> TVendaBO::GeraDinheiro(const TVenda& Venda)
{
    // The key is taken before the value is looked at, so a sale without a header fails even when
    // it has no cash.
    const TChaveDav Chave = chaveDa(Venda);
    const double valor = pagamentosDa(Venda).GetDinheiro();
    // Null is the builders' way of saying that the sale has nothing of this kind. The writers have
    // already deleted the stored row by then, so null leaves the DAV without one.
    if (valor <= 0)
        return nullptr;
    auto linha = std::make_unique<TDavpv_dinheiro>();
    naChave(*linha, Chave);
    linha->SetValor(valor);
    return linha;
}

// The cheque rows carry the codes of the bank, agency and customer typed on
// each cheque: the rows store only codes, so they are not looked up here.
std::unique_ptr<TColDavpv_cheque> TVendaBO::GeraCheques(const TVenda& Venda)
{
    const TChaveDav Chave = chaveDa(Venda);
    // The return type is written out because the body returns both nullptr and a unique_ptr, from
    // which the compiler can't deduce one type. The other builders that run inside comPrefixo do
    // the same.
    return comPrefixo("Erro ao gerar receber com cheques.\r", [&]() -> std::unique_ptr<TColDavpv_cheque> {
        const TColCheques& cheques = pagamentosDa(Venda).GetCheques();
        // Cheques are judged by their count and not by their total, unlike cards and credits: a
        // cheque typed with value 0 still gets its row.
        if (cheques.Count() == 0)
            return nullptr;
        auto linhas = std::make_unique<TColDavpv_cheque>();
        for (const TCheque* c : cheques.Itens()) {
            auto* linha = new TDavpv_cheque;
            // The row joins the list before it is filled, so if a later step throws it is already
            // in the list's hands and not left loose.
            linhas->Adicionar(linha);
            naChave(*linha, Chave);
            // The bank object is built from what the cheque itself says, code and name, with no
            // database read.
            linha->SetBanco(std::make_shared<TBancos>(c->CodBanco, c->NomeBanco));
            linha->SetCodagencia(c->CodAgencia);
            linha->SetCodcliente(c->CodCliente);
            linha->SetConta(c->Conta);
            linha->SetNumcheque(c->NumCheque);
            linha->SetDt_emissao(dataDoTexto(c->GetDtEmissao()));
            linha->SetDt_entrada(dataDoTexto(c->GetDtEntrada()));
            linha->SetVlrcheque(c->GetValor());
            linha->SetHistorico(c->Historico);
            linha->SetSacado(c->Sacado);
            linha->SetCNPJCPF(c->GetCnpjCpf());
            linha->SetLancado(c->Lancado);
            linha->SetCodadmcartao(c->CodAdmCartao);
            linha->SetDigconta(c->DigConta);
            linha->SetDigagen(c->DigAgencia);
            linha->SetNomebanco(c->NomeBanco);
            linha->SetDigcheque(c->DigCheque);
            linha->SetPessoaFJ(c->PessoaFJ);
            linha->SetTelefone(c->Telefone);
        }
        return linhas;
    });
}

std::unique_ptr<TDavpv_ticket> TVendaBO::GeraTicket(const TVenda& Venda)
{
    const TChaveDav Chave = chaveDa(Venda);
    return comPrefixo("Erro ao prepara receber com ticket.\r", [&]() -> std::unique_ptr<TDavpv_ticket> {
        const TTicket& ticket = pagamentosDa(Venda).Ticket();
        // The ticket is judged by its total, not by its quantity: a ticket whose total comes to 0
        // is treated as not used.
        if (ticket.Total() <= 0)
            return nullptr;
        auto linha = std::make_unique<TDavpv_ticket>();
        naChave(*linha, Chave);
        // The row takes a whole number of tickets. The cast cuts a fraction and does not round it.
        linha->SetQuantidade(static_cast<int>(ticket.Quantidade));
        linha->SetValorunitario(ticket.Valorunitario);
        linha->SetDescontoperc(ticket.Descontoperc);
        linha->SetDescontovalor(ticket.Descontovalor);
        return linha;
    });
}

std::unique_ptr<TDavpv_recebermanualcab> TVendaBO::GeraReceberManualCab(const TVenda& Venda)
{
    const TChaveDav Chave = chaveDa(Venda);
    return comPrefixo("Erro ao gerar receber manualmente.\r", [&]() -> std::unique_ptr<TDavpv_recebermanualcab> {
        const TReceber& receber = pagamentosDa(Venda).Receber();
        // The same test opens GeraReceberManualParc, so the header and its installments are either
        // both built or both absent.
        if (!temReceberManual(receber))
            return nullptr;
        // Relies on the test above: a typed schedule whose total is above 0 has its list and a
        // first installment to read the rate and first due date from.
        const receber::TColParcelas& parcelas = *receber.GetParcelas();
        auto linha = std::make_unique<TDavpv_recebermanualcab>();
        naChave(*linha, Chave);
        linha->SetDtemissao(receber.GetDataBase());
        // The header stores the sum of the installments without interest, not GetValor. Three
        // installments of 100 give 300 here, whatever value the receivable itself holds.
        linha->SetValorreceber(receber.TotalSemJuros());
        // The schedule has one interest rate: every typed installment carries it.
        linha->SetTaxajuros(parcelas.GetParcela(0)->GetJuros());
        linha->SetNumeroparcelas(parcelas.Count());
        linha->SetDtinicial(parcelas.GetParcela(0)->GetVencimento());
        linha->SetTipoDoc(receber.GetTipoDoc());
        return linha;
    });
}

std::unique_ptr<TColDavpv_recebermanualparc> TVendaBO::GeraReceberManualParc(const TVenda& Venda)
{
    const TChaveDav Chave = chaveDa(Venda);
    return comPrefixo("Erro ao gerar parcelas do receber manualmente.\r",
                      [&]() -> std::unique_ptr<TColDavpv_recebermanualparc> {
                          // Reads the same schedule as GeraReceberManualCab. The rate is not
                          // repeated per row, since the header holds it, and the number is the
                          // installment's own, not its position in the list.
                          const TReceber& receber = pagamentosDa(Venda).Receber();
                          if (!temReceberManual(receber))
                              return nullptr;
                          auto linhas = std::make_unique<TColDavpv_recebermanualparc>();
                          for (const TParcela* p : receber.GetParcelas()->Itens()) {
                              auto* linha = new TDavpv_recebermanualparc;
                              linhas->Adicionar(linha);
                              naChave(*linha, Chave);
                              linha->SetNumeroparcela(p->GetNumero());
                              linha->SetVencimento(p->GetVencimento());
                              linha->SetValor(p->GetValor());
                          }
                          return linhas;
                      });
}

std::unique_ptr<TDavpv_receber> TVendaBO::GeraReceber(const TVenda& Venda)
{
    const TChaveDav Chave = chaveDa(Venda);
    return comPrefixo("Erro ao gerar receber automático.\r", [&]() -> std::unique_ptr<TDavpv_receber> {
        const TReceber& receber = pagamentosDa(Venda).Receber();
        if (!temReceberAutomatico(receber))
            return nullptr;
        auto linha = std::make_unique<TDavpv_receber>();
        naChave(*linha, Chave);
        // A receivable may have a value and no payment term chosen; it is then stored with an
        // empty term code instead of failing.
        linha->SetCodprazo(receber.GetCondpag() ? receber.GetCondpag()->GetCodprazo() : QString());
        linha->SetValor(receber.GetValor());
        linha->SetTipoDoc(receber.GetTipoDoc());
        linha->SetEncargoPrazo(receber.GetEncargoPrazo());
        return linha;
    });
}

// Each covenant line as its row; the authorisation code the payment got
// is what the row stores, when it got one.
std::unique_ptr<TColDavpv_convenio> TVendaBO::GeraConvenios(const TVenda& Venda)
{
    const TChaveDav Chave = chaveDa(Venda);
    const TColCartaoPos& cartoes = pagamentosDa(Venda).CartoesPos();
    // The total decides for the whole list. Lines of 0 and 80 are both written, since together
    // they come to 80; when the total is 0 none is.
    if (cartoes.Total() <= 0)
        return nullptr;
    auto linhas = std::make_unique<TColDavpv_convenio>();
    for (const TPagamentoEmConvenio* c : cartoes.Itens()) {
        // Copies only the part of the payment that TDavpv_convenio declares, which is what the
        // table holds. What TPagamentoEmConvenio adds is left behind, and so the authorisation is
        // carried over by hand below.
        auto* linha = new TDavpv_convenio(*c);
        linhas->Adicionar(linha);
        naChave(*linha, Chave);
        // A payment without a fresh authorisation keeps the code already copied with the row, so
        // an empty one never erases it.
        if (!c->GetAutorizacao().isEmpty())
            linha->SetCodAutorizacao(c->GetAutorizacao());
    }
    return linhas;
}

std::unique_ptr<TColDavpv_cartao> TVendaBO::GeraCartoesTEF(const TVenda& Venda)
{
    const TChaveDav Chave = chaveDa(Venda);
    const TColCartaoTef& cartoes = pagamentosDa(Venda).CartoesTef();
    if (cartoes.Total() <= 0)
        return nullptr;
    auto linhas = std::make_unique<TColDavpv_cartao>();
    for (const TPagamentoEmCartaoTef* c : cartoes.Itens()) {
        // Copies just the TDavpv_cartao part of the TEF payment. Unlike the covenants, nothing
        // from the payment's own part is added to the row.
        auto* linha = new TDavpv_cartao(*c);
        linhas->Adicionar(linha);
        naChave(*linha, Chave);
    }
    return linhas;
}

// The collection's own financing and deposit rows, put under the DAV's key;
// nullptr when they have no value.
void TVendaBO::GeraFinanciamento(TVenda& Venda)
{
    // This is a reference to the collection's own row and not a copy: the key set here stays in
    // the sale, and AtualizaFinanciamento then writes that same object. A row without value is
    // left untouched.
    TDavpv_financiamento& f = pagamentosDa(Venda).Financiamento();
    if (f.GetValor() > 0)
        naChave(f, chaveDa(Venda));
}

void TVendaBO::GeraDeposito(TVenda& Venda)
{
    TDavpv_deposito& d = pagamentosDa(Venda).Deposito();
    if (d.GetValor() > 0)
        naChave(d, chaveDa(Venda));
}

void TVendaBO::PreencheChavePagamentosDigitais(TVenda& Venda)
{
    // Sets the company and the DAV id alone. The order's number and type are filled by
    // AtualizaPagamentosDigitais as it writes each payment.
    const TChaveDav Chave = chaveDa(Venda);
    for (TPagamentoDigital* p : pagamentosDa(Venda).PagamentosDigitais().Itens()) {
        p->SetCodEmpresa(Chave.Codempresa);
        p->SetID_DAVPV(Chave.Id_davpv);
    }
}

std::unique_ptr<TColDavpv_credito> TVendaBO::GeraCreditos(const TVenda& Venda)
{
    const TChaveDav Chave = chaveDa(Venda);
    const TColDavpv_credito& creditos = pagamentosDa(Venda).CreditosUtilizados();
    // Judged by the total reserved over all credits: when nothing is reserved there are no rows,
    // even if credits are listed.
    if (TColDavpv_credito::TotalReservado(&creditos) <= 0)
        return nullptr;
    auto linhas = std::make_unique<TColDavpv_credito>();
    for (const TDavpv_credito* c : creditos.Itens()) {
        auto* linha = new TDavpv_credito;
        linhas->Adicionar(linha);
        naChave(*linha, Chave);
        linha->SetTipodocumento(c->GetTipodocumento());
        linha->SetDocumento(c->GetDocumento());
        linha->SetTiporegistro(QStringLiteral("M"));
        linha->SetTipodocumentobaixa(QStringLiteral("55"));
        // The order's number is the document the credit is spent on. AtualizaCreditos finds the
        // rows to replace by this same value, so the two must keep using the same number.
        linha->SetDocumentobaixa(Venda.GetCodpedido());
        linha->SetValorreservado(c->GetValorreservado());
        linha->SetCodEmpresaOrigem(c->GetCodEmpresaOrigem());
    }
    return linhas;
}

// ----- writers: each kind replaces what the DAV stored of it ------------

bool TVendaBO::AtualizaDinheiro(TVenda& Venda)
{
    const TChaveDav Chave = chaveDa(Venda);
    return comPrefixo("Erro ao atualizar dinheiro do DAV.\r", [&] {
        TDavpv_dinheiroDaoImpl dao(conexao_);
        // Deleting first is what lets a payment disappear. If 50 in cash was stored and the sale
        // now has none, the row goes and GeraDinheiro returns null, so nothing takes its place.
        // The cheque, ticket, receivable and card writers follow the same order.
        dao.Excluir(Chave.Codempresa, Chave.Id_davpv);
        if (auto linha = GeraDinheiro(Venda))
            dao.Gravar(*linha);
        return true;
    });
}

bool TVendaBO::AtualizaCheques(TVenda& Venda)
{
    const TChaveDav Chave = chaveDa(Venda);
    return comPrefixo("Erro ao atualizar cheques do DAV.\r", [&] {
        TDavpv_chequeDaoImpl dao(conexao_);
        // This delete takes a cheque row instead of two codes, so an otherwise blank one is made
        // to carry the DAV's key.
        TDavpv_cheque daChave;
        naChave(daChave, Chave);
        dao.Excluir(daChave);
        if (auto linhas = GeraCheques(Venda))
            dao.InserirLista(*linhas);
        return true;
    });
}

bool TVendaBO::AtualizaTicket(TVenda& Venda)
{
    const TChaveDav Chave = chaveDa(Venda);
    return comPrefixo("Erro ao atualizar ticket do DAV.\r", [&] {
        TDavpv_ticketDaoImpl dao(conexao_);
        // Runs before GeraTicket, so a sale that no longer has a ticket also loses the one stored.
        dao.Excluir(Chave.Codempresa, Chave.Id_davpv);
        if (auto linha = GeraTicket(Venda))
            dao.Inserir(*linha);
        return true;
    });
}

bool TVendaBO::AtualizaReceberManual(TVenda& Venda)
{
    const TChaveDav Chave = chaveDa(Venda);
    return comPrefixo("Erro ao atualizar receber do DAV.\r", [&] {
        TDavpv_recebermanualcabDaoImpl cabecalhos(conexao_);
        TDavpv_recebermanualparcDaoImpl parcelas(conexao_);
        // Installments are deleted before their header and inserted after it, so at no moment do
        // installment rows stand without the header they belong to.
        parcelas.Excluir(Chave.Codempresa, Chave.Id_davpv);
        cabecalhos.Excluir(Chave.Codempresa, Chave.Id_davpv);
        auto cabecalho = GeraReceberManualCab(Venda);
        // Both deletes have run by now. A sale that changed from typed installments to a term ends
        // here with its old schedule gone, and AtualizaReceber writes the new row.
        if (!cabecalho)
            return true;
        cabecalhos.Inserir(*cabecalho);
        if (auto linhas = GeraReceberManualParc(Venda))
            parcelas.InserirLista(*linhas);
        return true;
    });
}

bool TVendaBO::AtualizaReceber(TVenda& Venda)
{
    const TChaveDav Chave = chaveDa(Venda);
    return comPrefixo("Erro ao atualizar receber do DAV.\r", [&] {
        TDavpv_receberDaoImpl dao(conexao_);
        // Also runs for a sale with a typed schedule: GeraReceber then returns null, and what
        // remains is the removal of a row left from when the receivable went by its term.
        dao.Excluir(Chave.Codempresa, Chave.Id_davpv);
        if (auto linha = GeraReceber(Venda))
            dao.Inserir(*linha);
        return true;
    });
}

bool TVendaBO::AtualizaConvenios(TVenda& Venda)
{
    const TChaveDav Chave = chaveDa(Venda);
    return comPrefixo("Erro ao atualizar Cartão POS.\r", [&] {
        TDavpv_convenioDaoImpl dao(conexao_);
        // The old lines are cleared as a set and the current ones inserted one by one, so removed,
        // changed and repeated covenants need no comparison with what was stored.
        dao.Excluir(Chave.Codempresa, Chave.Id_davpv);
        if (auto linhas = GeraConvenios(Venda))
            for (const TDavpv_convenio* l : linhas->Itens())
                dao.Inserir(*l);
        return true;
    });
}

bool TVendaBO::AtualizaCartoesTEF(TVenda& Venda)
{
    const TChaveDav Chave = chaveDa(Venda);
    return comPrefixo("Erro ao atualizar Cartão TEF.\r", [&] {
        TDavpv_cartaoDaoImpl dao(conexao_);
        // Same replacement as for the covenants: the DAV ends up with exactly the TEF lines the
        // collection holds now, or with none when their total is 0.
        dao.Excluir(Chave.Codempresa, Chave.Id_davpv);
        if (auto linhas = GeraCartoesTEF(Venda))
            for (const TDavpv_cartao* l : linhas->Itens())
                dao.Inserir(*l);
        return true;
    });
}

bool TVendaBO::AtualizaFinanciamento(TVenda& Venda)
{
    const TChaveDav Chave = chaveDa(Venda);
    return comPrefixo("Erro ao atualizar financiamento.\r", [&] {
        TDavpv_financiamentoDaoImpl dao(conexao_);
        // Must come before gravarOuExcluir, which passes the row to the DAO as it stands: this is
        // the step that puts the DAV's key on it.
        GeraFinanciamento(Venda);
        gravarOuExcluir(dao, pagamentosDa(Venda).Financiamento(), Chave);
        return true;
    });
}

bool TVendaBO::AtualizaDeposito(TVenda& Venda)
{
    const TChaveDav Chave = chaveDa(Venda);
    return comPrefixo("Erro ao atualizar depósito.\r", [&] {
        TDavpv_depositoDaoImpl dao(conexao_);
        // Keys the deposit row before it is written, for the same reason as in
        // AtualizaFinanciamento.
        GeraDeposito(Venda);
        gravarOuExcluir(dao, pagamentosDa(Venda).Deposito(), Chave);
        return true;
    });
}

bool TVendaBO::AtualizaPagamentosDigitais(TVenda& Venda)
{
    const TChaveDav Chave = chaveDa(Venda);
    return comPrefixo("Erro ao atualizar Pagamentos Digitais.\r", [&] {
        // The payments are written straight from the collection, with no separate rows built, so
        // they need their key before the loop.
        PreencheChavePagamentosDigitais(Venda);
        TPagamentoDigitalDAO dao(conexao_);
        dao.Excluir(doDav(Chave.Codempresa, Chave.Id_davpv));
        for (TPagamentoDigital* p : pagamentosDa(Venda).PagamentosDigitais().Itens()) {
            p->SetCodPedido(Venda.vCabecalho->GetCodpedido());
            p->SetTipoPedido(Venda.vCabecalho->GetTipopedido());
            // The Id tells a payment that has been stored before from a new one: 0 or less goes to
            // the insert, anything above to GravarPagamentoDigital.
            if (p->GetId() <= 0)
                dao.InserirPagamentoDigital(*p);
            else
                dao.GravarPagamentoDigital(*p);
        }
        return true;
    });
}

bool TVendaBO::AtualizaCreditos(TVenda& Venda)
{
    const TChaveDav Chave = chaveDa(Venda);
    return comPrefixo("Erro ao atualizar créditos.\r", [&] {
        TDavpv_creditoDaoImpl dao(conexao_);
        // Narrowed to this order's number, so credit rows of the DAV that were written against
        // another document are not touched by the delete below.
        TCondicaoSQL daBaixa = doDav(Chave.Codempresa, Chave.Id_davpv);
        daBaixa.Texto += QStringLiteral(" AND DOCUMENTOBAIXA = :DOCUMENTOBAIXA");
        daBaixa.Parametros.append({QStringLiteral("DOCUMENTOBAIXA"), Venda.GetCodpedido()});
        if (auto gravados = dao.RetornarLista(daBaixa))
            for (const TDavpv_credito* c : gravados->Itens())
                dao.Excluir(*c);
        auto linhas = GeraCreditos(Venda);
        // False says only that the sale reserves no credit, after the rows stored for it were
        // removed. It is not a failure, and GravaPagamentos ignores it; real failures come as
        // exceptions.
        if (!linhas)
            return false;
        for (const TDavpv_credito* c : linhas->Itens()) {
            // The delete above reached only the rows under this order's number, so a credit may
            // still be found here. It is then updated, or removed when nothing is reserved on it
            // any more, instead of being inserted twice.
            if (!dao.Retornar(*c))
                dao.Inserir(*c);
            else if (c->GetValorreservado() > 0)
                dao.Atualizar(*c);
            else
                dao.Excluir(*c);
        }
        return true;
    });
}

bool TVendaBO::GravaPagamentos(TVenda& Venda)
{
    // Each writer replaces its own kind and throws on failure, so their results are not looked at
    // and the first failure stops the rest. The closing row with change and generated credit is
    // not written here: GravaEncerramento does that in a separate call.
    return comPrefixo("Erro ao inserir pagamentos da venda.\r", [&] {
        chaveDa(Venda);  // a sale without a header fails before any row is touched
        AtualizaDinheiro(Venda);
        AtualizaCheques(Venda);
        AtualizaTicket(Venda);
        AtualizaReceberManual(Venda);
        AtualizaReceber(Venda);
        AtualizaConvenios(Venda);
        AtualizaCartoesTEF(Venda);
        AtualizaFinanciamento(Venda);
        AtualizaDeposito(Venda);
        AtualizaPagamentosDigitais(Venda);
        // A billed DAV's credits were spent by its billing: they stay.
        if (!Venda.vDAVFaturado)
            AtualizaCreditos(Venda);
        return true;
    });
}

void TVendaBO::GravaEncerramento(TVenda& Venda)
{
    comPrefixo("Erro ao inserir encerramento da venda.\r", [&] {
        const TChaveDav chave = chaveDa(Venda);
        const TDav_encerramento& encerramento = pagamentosDa(Venda).Encerramento();
        TDav_encerramentoDaoImpl dao(conexao_);
        // The row exists only to record change or credit generated by the sale. One of them above
        // 0 is enough to keep it: change 5 and credit 0 is written, 0 and 0 deletes it.
        if (encerramento.GetTrocoGerado() <= 0 && encerramento.GetCreditoGerado() <= 0) {
            // This DAO takes the DAV id first and the company second, the reverse of the other
            // payment DAOs. Both are QString, so a swap would compile and simply look for the
            // wrong row.
            dao.Excluir(chave.Id_davpv, chave.Codempresa);
            return;
        }
        // A new row is built with the sale's key and the two amounts, and the collection's own
        // closing object is left unchanged.
        TDav_encerramento linha;
        linha.SetCodempresa(chave.Codempresa);
        linha.SetId_dav(chave.Id_davpv);
        linha.SetTrocoGerado(encerramento.GetTrocoGerado());
        linha.SetCreditoGerado(encerramento.GetCreditoGerado());
        dao.Inserir(linha);
    });
}

std::shared_ptr<TColPagamentos> TVendaBO::RetornaPagamentosDAV(TSQLConnection* Conexao, const QString& Codempresa,
                                                               const QString& Id_davpv, const QDateTime& Datapedido,
                                                               const QDateTime& Dataentrega,
                                                               const QDateTime& Datafatura)
{
    try {
        // Held by a unique_ptr while it is filled, so a reader that throws frees it; on return it
        // becomes the shared pointer callers get.
        auto pagamentos = std::make_unique<TColPagamentos>(Conexao);
        const TCondicaoSQL doDavLido = doDav(Codempresa, Id_davpv);

        // No row means that the DAV was not paid this way, and the collection keeps the value it
        // was created with. The receivable and ticket reads below work alike.
        if (auto dinheiro = TDavpv_dinheiroDaoImpl(Conexao).Retornar(Codempresa, Id_davpv))
            pagamentos->SetDinheiro(dinheiro->GetValor());
        if (auto receber = TDavpv_receberDaoImpl(Conexao).Retornar(Codempresa, Id_davpv))
            carregarReceber(Conexao, *pagamentos, *receber, Datapedido, Dataentrega, Datafatura);
        // Has to stay after the automatic receivable: both fill the same object, and the typed
        // schedule is the one meant to prevail.
        if (auto manual = TDavpv_recebermanualcabDaoImpl(Conexao).Retornar(Codempresa, Id_davpv))
            carregarReceberManual(*pagamentos, *manual);
        if (auto ticket = TDavpv_ticketDaoImpl(Conexao).Retornar(Codempresa, Id_davpv)) {
            TTicket& t = pagamentos->Ticket();
            t.Quantidade = ticket->GetQuantidade();
            t.Valorunitario = ticket->GetValorunitario();
            t.Descontovalor = ticket->GetDescontovalor();
            t.Descontoperc = ticket->GetDescontoperc();
        }
        // Deposit and financing are handed over without a test for null, so it is the setters that
        // receive "no row" for a DAV without them.
        pagamentos->SetDeposito(TDavpv_depositoDaoImpl(Conexao).Retornar(Codempresa, Id_davpv));
        pagamentos->SetFinanciamento(TDavpv_financiamentoDaoImpl(Conexao).Retornar(Codempresa, Id_davpv));
        // The row read fills the table's half of the payment. The authorisation is then copied to
        // the payment's own field, where GeraConvenios looks for it, so a DAV loaded and saved
        // again keeps its code.
        acrescentar(TDavpv_convenioDaoImpl(Conexao).RetornarLista(doDavLido), pagamentos->CartoesPos(),
                    [](const TDavpv_convenio& l) {
                        auto* c = new TPagamentoEmConvenio;
                        static_cast<TDavpv_convenio&>(*c) = l;
                        c->SetAutorizacao(l.GetCodAutorizacao());
                        return c;
                    });
        // Here the table's half is all there is to restore, matching GeraCartoesTEF, which stores
        // nothing else.
        acrescentar(TDavpv_cartaoDaoImpl(Conexao).RetornarLista(doDavLido), pagamentos->CartoesTef(),
                    [](const TDavpv_cartao& l) {
                        auto* c = new TPagamentoEmCartaoTef;
                        static_cast<TDavpv_cartao&>(*c) = l;
                        return c;
                    });
        acrescentar(TDavpv_chequeDaoImpl(Conexao).RetornarLista(doDavLido), pagamentos->GetCheques(),
                    [](const TDavpv_cheque& l) { return chequeDaLinha(l); });
        acrescentar(TDavpv_creditoDaoImpl(Conexao).RetornarLista(doDavLido), pagamentos->CreditosUtilizados(),
                    [](const TDavpv_credito& l) { return new TDavpv_credito(l); });
        // Id first and company second here too, as in GravaEncerramento.
        pagamentos->SetEncerramento(TDav_encerramentoDaoImpl(Conexao).Retornar(Id_davpv, Codempresa));

        // A copy, so the extra test narrows the digital payments alone. COALESCE matters because
        // the test is negated: with PIXOFFLINE null and STATUS 4, a bare comparison would give
        // null, NOT null is still null, and the row would be dropped. Read as 0, the null makes
        // the test false and the payment is kept.
        TCondicaoSQL digitais = doDavLido;
        // A PIX paid off line and then cancelled is no payment of the DAV.
        digitais.Texto += QStringLiteral(" AND NOT (COALESCE(PIXOFFLINE, 0) = 1 AND COALESCE(STATUS, 0) = 4)");
        pagamentos->SetPagamentosDigitais(TPagamentoDigitalDAO(Conexao).RetornarPagamentos(digitais));
        return pagamentos;
    } catch (const std::exception& e) {
        // The message has three parts split by "\r": the fixed sentence, the failure's text and
        // its class. It is raised as a new Exception, whereas the writers re-raise through
        // RelancarComMensagem to keep the database codes.
        throw Exception(QStringLiteral("Houve um erro ao consultar as formas de pagamento desse DAV/Pré-venda.\r")
                        + MensagemDe(e) + QLatin1Char('\r') + pedidos::ClasseDe(e));
    }
}

// The customer is not needed: the closing row and its documents are the
// order's own.
std::shared_ptr<TColPagamentos> TVendaBO::RetornaPagamentosPDV(TSQLConnection* Conexao, const QString& Codempresa,
                                                               const QString& Tipopedido, const QString& Codpedido,
                                                               const QString& /*Codcliente*/)
{
    try {
        auto pagamentos = std::make_unique<TColPagamentos>(Conexao);
        // The closing row holds one total per kind of payment. Each total above 0 below becomes a
        // payment of that kind, and the other tables only add details to it.
        const std::unique_ptr<TEncefat> encefat = TEncefatDao(Conexao).Retornar(Codempresa, Tipopedido, Codpedido);
        // An order without a closing row gives an empty collection, never null, so callers can use
        // the result directly.
        if (!encefat)
            return pagamentos;
        // Receivables, bank movements and cheques are tied to the order by its type and number
        // joined with nothing between: type "A" and number "123" look for "A123".
        const QString numDocOrig = Tipopedido + Codpedido;

        if (encefat->GetVlrdinheiro() > 0)
            pagamentos->SetDinheiro(encefat->GetVlrdinheiro());

        if (encefat->GetVlrreceber() > 0) {
            TReceber& receber = pagamentos->Receber();
            receber.SetValor(encefat->GetVlrreceber());
            // A blank term leaves just the value. With a term, the installments are rebuilt from
            // the receivable documents the order produced, so they show the real amounts and due
            // dates and not a recalculated schedule.
            if (!encefat->GetCodprazo().trimmed().isEmpty()) {
                auto parcelas = std::make_unique<receber::TColParcelas>();
                if (auto docs = TDocurecDao(Conexao).RetornarDocumentosOrigem(Codempresa, numDocOrig)) {
                    int numero = 0;
                    for (const TDocurec* d : docs->Itens()) {
                        auto parcela = std::make_unique<TParcela>();
                        // The documents are numbered 1, 2, 3 in the order the list brings them,
                        // not by any number of their own.
                        parcela->SetNumero(++numero);
                        parcela->SetValor(d->GetValordocto());
                        parcela->SetDataEmissao(d->GetDt_emissao());
                        parcela->SetVencimento(d->GetDt_vencimento());
                        parcelas->Adicionar(std::move(parcela));
                    }
                }
                // Set even when no document was found: the receivable then has its value and an
                // empty list of installments.
                receber.SetParcelas(std::move(parcelas));
            }
        }

        if (encefat->GetVlrbanco() > 0) {
            auto deposito = std::make_unique<TDavpv_deposito>();
            deposito->SetCodempresa(Codempresa);
            deposito->SetValor(encefat->GetVlrbanco());
            // Without a bank movement the deposit still counts, with the value from the closing
            // row and no bank details.
            if (auto mov = TMovibanDao(Conexao).Retornar(Codempresa, Codempresa, numDocOrig)) {
                // The full bank object is used when the bank is registered; otherwise the code
                // from the movement is kept, so the deposit still says where it went. The agency
                // below is treated the same way.
                if (auto banco = TBancosDao(Conexao).RetornarBanco(mov->GetCodbanco()))
                    deposito->SetBanco(std::shared_ptr<TBancos>(std::move(banco)));
                else
                    deposito->SetCodbanco(mov->GetCodbanco());
                if (auto agencia = TAgenciaDao(Conexao).RetornarAgencia(mov->GetCodbanco(), mov->GetCodagen()))
                    deposito->SetAgencia(std::shared_ptr<TAgencia>(std::move(agencia)));
                else
                    deposito->SetCodagencia(mov->GetCodagen());
                deposito->SetConta(mov->GetConta());
                deposito->SetDocumento(mov->GetNumdoc());
                deposito->SetHistorico(mov->GetHistorico());
            }
            pagamentos->SetDeposito(std::move(deposito));
        }

        // The closing row gives only the amount financed, so the other financing fields stay as
        // the collection created them.
        if (encefat->GetVlrfinanc() > 0)
            pagamentos->Financiamento().SetValor(encefat->GetVlrfinanc());

        if (encefat->GetVlrconvenio() > 0) {
            auto* convenio = new TPagamentoEmConvenio;
            pagamentos->CartoesPos().Adicionar(convenio);
            convenio->SetValor(encefat->GetVlrconvenio());
            // Trimmed once, so the lookup and the fallback that keeps the bare code both use the
            // same text.
            const QString codigo = encefat->GetConvenio().trimmed();
            if (auto cartcon = TCartconDao(Conexao).RetornarCartcon(codigo))
                convenio->SetConvenio(std::shared_ptr<TCartcon>(std::move(cartcon)));
            else
                convenio->SetCodconvenio(codigo);
            convenio->SetMatricula(encefat->GetMatricula());
            convenio->SetConveniado(encefat->GetConveniado());
        }

        // A cheque whose custody row is gone still counts with its value:
        // the line keeps the amount the order was closed with.
        if (encefat->GetVlrcheque() > 0) {
            // One cheque stands for the whole cheque total. An order closed with 300 in cheques
            // comes back as a single line of 300, carrying the details of the one custody row the
            // DAO returns.
            auto cheque = std::make_unique<TCheque>();
            if (auto p = TPretercDaoImpl(Conexao).Retornar(Codempresa, numDocOrig)) {
                cheque->CodBanco = p->GetCodbanco();
                cheque->CodAgencia = p->GetCodagen();
                cheque->Conta = p->GetConta();
                cheque->NumCheque = p->GetNumcheque();
                cheque->SetDtEmissao(textoDaData(p->GetDt_emissao()));
                cheque->SetDtEntrada(textoDaData(p->GetDt_entrada()));
                cheque->NomeBanco = p->GetNomebanco();
                cheque->Sacado = p->GetSacado();
                cheque->CodCliente = p->GetCodcliente();
                cheque->CnpjCpf = p->GetCgccpf();
            }
            // Outside the test on purpose: the amount comes from the closing row in both cases, so
            // the cheque line agrees with the order's total even if the custody row says
            // otherwise.
            cheque->SetValor(encefat->GetVlrcheque());
            pagamentos->GetCheques().Adicionar(std::move(cheque));
        }
        return pagamentos;
    } catch (const std::exception& e) {
        // This has to throw, since the function has no value to return after it.
        pedidos::FalhaComClasse(QStringLiteral("Houve um erro ao consultar as formas de pagamento desse PDV."), e);
    }
}

