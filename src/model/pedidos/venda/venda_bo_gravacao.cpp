// The writing side of the sale business object: the DAV header with its
// numbers, complement, tabled freights, environment documents, billing
// flags, the delivery log row, the conversion into a DAV and the stock
// reservation header. Everything runs in the caller's transaction.
#include "model/pedidos/venda/venda_bo.h"

#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/funcoes/relogio.h"
#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "core/esquema/gen_pdv.h"
#include "core/funcoes/excecao.h"
#include "model/estoque/movimento/estoque_bo.h"
#include "model/estoque/reservas/reservasc.h"
#include "model/estoque/reservas/reservasc_dao.h"
#include "model/pagamentos/fechamento/col_pagamentos.h"
#include "model/pagamentos/formas/condpag.h"
#include "model/pagamentos/fechamento/receber.h"
#include "model/pedidos/itens/ambiente.h"
#include "model/pedidos/itens/ambiente_dao.h"
#include "model/pedidos/pedido/comppedidoc.h"
#include "model/pedidos/pedido/comppedidoc_dao.h"
#include "model/pedidos/falha_dao.h"
#include "model/pedidos/dav/idav.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/item_bo.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/pedidos/pedido/pedidocfretes.h"
#include "model/pedidos/pedido/pedidocfretes_dao.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/parceiros/vendedores/profissional.h"
#include "model/pedidos/pedido/tipos/tipo_de_pedido_util.h"
#include "model/pedidos/venda/logpedidoentrega_dao.h"
#include "model/pedidos/venda/venda.h"
#include "model/produto/cadastro/produto.h"
#include "params/dav/paramdav.h"
#include "params/parametros_bo.h"
#include "refdata/filiais/filiais.h"
#include "refdata/auditoria/log_bo.h"

namespace vendaBO {
// These two are defined in venda_bo.cpp and no header declares them, so a change of signature has
// to be made in both places or the link fails.
QString Filial(const TPedidoc& Pedidoc);
QString Cliente(const TPedidoc& Pedidoc);
}  // namespace vendaBO

namespace {

// Draws of a free pre-sale order code before the insert gives up: each
// draw moves past the codes in use, so only stations saving at the very
// same moment make one fail.
constexpr int kTentativasCodigoPedidoVenda = 10;

// The removal of an old quote is registered from outside, so the value may be empty;
// DefineDadosDAV tests it before calling.
const Registro<TVendaBO::TExclusaoOrcamentoAntigo>::Valor& exclusaoOrcamentoAntigoVenda()
{
    return Registro<TVendaBO::TExclusaoOrcamentoAntigo>::atual();
}

// The payment term of the sale's receivable line when it has one with a
// total above 0; empty otherwise.
QString prazoDoReceberVenda(const TVenda& Venda)
{
    // A sale without payments has no term, and a receivable without a condition object is treated
    // as one with an empty code.
    if (!Venda.vPagamentos)
        return {};
    const TReceber& receber = Venda.vPagamentos->Receber();
    const QString codigo = receber.GetCondpag() ? receber.GetCondpag()->GetCodprazo() : QString();
    if (codigo.trimmed().isEmpty() || receber.TotalSemJuros() <= 0)
        return {};
    return codigo;
}

// True only for a database error carrying one of the two duplicate-key codes. InsereCabecalho
// depends on this to tell a code already taken, which is worth another draw, from a real failure.
bool ehChaveDuplicadaVenda(const std::exception& e)
{
    const auto* d = dynamic_cast<const db::EDatabaseError*>(&e);
    return d && (d->TemGds(db::gds::unique_key_violation) || d->TemGds(db::gds::no_dup));
}

// Pads to eight digits: 1234 becomes "00001234". A longer number is not cut.
QString codigoPedidoVenda(int Numero)
{
    return QStringLiteral("%1").arg(Numero, 8, 10, QLatin1Char('0'));
}

}  // namespace

// ---- header --------------------------------------------------------------------------

bool TVendaBO::InsereCabecalho(TVenda& Venda)
{
    try {
        if (!Venda.vCabecalho)
            throw Exception(QStringLiteral("Não há cabeçalho na venda."));
        if (!Venda.vDocumentoDAV)
            throw Exception(QStringLiteral("A venda não tem documento DAV."));
        TPedidoc& cab = *Venda.vCabecalho;
        // The DAV number is drawn once, before the loop, so further attempts change only the order
        // code and do not use up more DAV numbers.
        cab.SetId_davpv(Venda.vDocumentoDAV->GerarNumeroDAV(Venda));

        const QString filial = vendaBO::Filial(cab);
        TPedidocDaoImpl dao(conexao_);
        TGenPDV gerador(conexao_);
        TSessao* sessao = TSessao::getInstancia();
        bool gravado = false;
        // Each draw moves past the codes in use; the insert itself decides,
        // since the table's key refuses a code another station took in the
        // meantime.
        for (int tentativa = 0; tentativa < kTentativasCodigoPedidoVenda && !gravado; ++tentativa) {
            // Called again in each attempt; a code found in use or refused by the insert is left
            // behind and not tried again by adding to it.
            int numero = gerador.RetornarCodigoPreVenda(filial, true);
            // Without the branch's generator the draw answers the highest
            // code in use: the next one is the candidate.
            if (!TGenPDV::ExisteGenerator(TGenPDV::kGenCodigoPreVenda + filial) || numero <= 0)
                ++numero;
            // With no generator for the branch and 41 as the highest code, the candidate is 42,
            // written "00000042".
            const QString codigo = codigoPedidoVenda(numero);
            // Saves an insert that is bound to fail. Skipping still counts as one of the ten
            // attempts.
            if (dao.ExistePedido(filial, QStringLiteral("55"), codigo))
                continue;
            cab.SetCodpedido(codigo);
            cab.SetFaturado(QStringLiteral("N"));
            cab.SetUsadopor(sessao->RetornaUsuario()->GetUsuario().trimmed());
            // "S" is the value RetornaRegistroEmUso looks for; the user, machine and application
            // fields around it tell who holds the order.
            cab.SetRegistroemuso(QStringLiteral("S"));
            cab.SetUsuarioWindows(sessao->RetornaUsuarioWindows().toUpper());
            cab.SetNomeMaquina(sessao->RetornaNomeComputador().toUpper());
            cab.SetHashMaquina(sessao->RetornaIdSessao().trimmed());
            cab.SetAplicativoUsandoRegistro(QStringLiteral("PREVENDA"));
            cab.SetVersao(sessao->Versao().toUpper());
            // The receivable's term replaces the header's only when there is one and it differs,
            // so a sale without a receivable keeps the term it had.
            const QString prazo = prazoDoReceberVenda(Venda);
            if (!prazo.isEmpty() && cab.GetCodprazo() != prazo)
                cab.SetCodprazo(prazo);
            try {
                // A duplicate key is swallowed here, which leaves gravado false and sends the loop
                // to the next draw. Any other error leaves the loop and is reworded by the outer
                // handler.
                gravado = dao.InserePedido(cab);
            } catch (const std::exception& e) {
                if (!ehChaveDuplicadaVenda(e))
                    throw;
            }
        }
        // The code is cleared before raising, because the last one tried was not stored for this
        // sale and may belong to another order.
        if (!gravado) {
            cab.SetCodpedido({});
            throw Exception(QStringLiteral("Não foi possível obter um código livre para o pedido após %1 tentativas.")
                                .arg(kTentativasCodigoPedidoVenda));
        }

        if (Venda.vComplemento) {
            // Has to follow the insert of the header: it copies the order code, which is final
            // only once the loop has succeeded.
            PreparaComplemento(&Venda);
            TComppedidocDaoImpl(conexao_).InsereComplemento(*Venda.vComplemento);
        }
        return true;
    } catch (const std::exception& e) {
        // Errors raised inside this function, such as a missing header, also pass here and get the
        // same prefix and class name.
        db::RelancarComMensagem(QStringLiteral("Erro ao inserir cabeçalho na PedidoC\r") +
                                    QStringLiteral("Classe: %1 - %2.").arg(pedidos::ClasseDe(e), MensagemDe(e)),
                                e);
    }
}

void TVendaBO::RetornaNumeroDAV(const QString& Codempresa, uint8_t TipoDAV, QString& Numero)
{
    try {
        QString prefixo;
        int largura = 0;
        switch (TipoDAV) {
        // These three kinds draw from one sequence per branch, so their numbers never repeat among
        // each other until the generator starts over.
        case 0:
        case 2:
        case 10:
            prefixo = TGenPDV::kGenDAV;
            largura = 9;
            break;
        case 1:
            prefixo = TGenPDV::kGenPreVenda;
            largura = 10;
            break;
        case 6:
            // The order numbers itself like the pre-sale it derives from.
            prefixo = TGenPDV::kGenPedido;
            largura = 10;
            break;
        // Raised inside the try, so the caller sees it behind the generator prefix. A new kind of
        // DAV needs its case here before it can be numbered.
        default:
            throw Exception(QStringLiteral("Tipo de DAV sem generator: %1.").arg(TipoDAV));
        }
        // The generator's name contains the branch, so each branch counts on its own and two
        // branches can have the same number.
        const QString gerador = TGenPDV::NomeGeneratorFilial(prefixo, Codempresa);
        const qint64 valor = TPedidocDaoImpl(conexao_).ProximoValorGeradorDav(gerador);
        // Value 57 gives "000000057" for kind 0 and "0000000057" for kind 1. Numero is set before
        // the restart below, so the draw of 999999999 is still handed out.
        Numero = QStringLiteral("%1").arg(valor, largura, 10, QLatin1Char('0'));
        // The DAV numbers have nine digits: the generator starts over after
        // the last one. A billed DAV shares the generator, so its draw
        // starts it over too.
        if (prefixo == TGenPDV::kGenDAV && valor == 999999999)
            ReiniciaGenerator(gerador, conexao_);
    } catch (const std::exception& e) {
        db::RelancarComMensagem(QStringLiteral("Erro ao obter generator do DAV.\r") + MensagemDe(e), e);
    }
}

void TVendaBO::ReiniciaGenerator(const QString& Nome, TSQLConnection* Conexao)
{
    try {
        // Without a connection the restart runs on this object's own.
        TPedidocDaoImpl(Conexao ? Conexao : conexao_).ReiniciaGeradorDav(Nome);
    } catch (const std::exception& e) {
        pedidos::FalhaComClasse(QStringLiteral("Houve um problema ao reiniciar o generator %1.").arg(Nome), e);
    }
}

void TVendaBO::AtualizaCabecalho(TVenda& Venda)
{
    try {
        if (!Venda.vCabecalho)
            throw Exception(QStringLiteral("Não há cabeçalho na venda."));
        TPedidoc& cab = *Venda.vCabecalho;
        // For kind 10 the term is emptied first and so always mirrors the receivable; without one
        // the header ends up with no term. The other kinds keep the term they carry.
        if (Venda.vTipoDAV == 10) {
            cab.SetCodprazo({});
            const QString prazo = prazoDoReceberVenda(Venda);
            if (!prazo.isEmpty())
                cab.SetCodprazo(prazo);
        }
        TPedidocDaoImpl(conexao_).AtualizaPedido(cab);
        if (Venda.vComplemento) {
            // The complement repeats columns of the header, so it is refreshed from the header
            // before each update.
            PreparaComplemento(&Venda);
            TComppedidocDaoImpl(conexao_).AtualizaComplemento(Venda.vComplemento.get());
        }
    } catch (const std::exception& e) {
        db::RelancarComMensagem(MensagemDe(e), e);
    }
}

std::shared_ptr<TComppedidoc> TVendaBO::PreparaComplemento(TVenda* Venda)
{
    try {
        // Nothing to prepare is not an error. Otherwise the sale's own complement is filled in
        // place and the same shared object is returned, not a copy.
        if (!Venda || !Venda->vComplemento || !Venda->vCabecalho)
            return nullptr;
        const TPedidoc& cab = *Venda->vCabecalho;
        TComppedidoc& comp = *Venda->vComplemento;
        comp.SetDatavalidade(cab.GetDtvalidadedocto());
        comp.SetFilial(cab.GetFilial());
        comp.SetTipopedido(cab.GetTipopedido());
        comp.SetCodpedido(cab.GetCodpedido());
        comp.SetCliente(cab.GetCliente());
        // Commission and branch are copied from the professional only when its code is not blank;
        // otherwise the complement keeps the values it has.
        if (const auto& profissional = comp.GetProfissional();
            profissional && !profissional->GetCodprof().trimmed().isEmpty()) {
            comp.SetComissaoprof(profissional->GetComissao());
            comp.SetFilialProfissional(profissional->GetFilial());
        }
        return Venda->vComplemento;
    } catch (const std::exception& e) {
        db::RelancarComMensagem(QStringLiteral("Erro ao preparar complemento para pedidoC.\r") + MensagemDe(e), e);
    }
}

void TVendaBO::GravaFretesTabelados(TColPedidocfretes& Fretes, const TPedidoc& Pedidoc)
{
    try {
        TPedidocfretesDaoImpl dao(conexao_);
        const QString filial = vendaBO::Filial(Pedidoc);
        // The stored freights are replaced as a whole: every row of the order is deleted and the
        // list given is inserted. Should the insert fail, the deletions stay pending in the
        // caller's transaction, which has to be rolled back.
        if (auto gravados = dao.RetornaFretes(filial, Pedidoc.GetTipopedido(), Pedidoc.GetCodpedido())) {
            for (int i = 0; i < gravados->Count(); ++i) {
                const TPedidocfretes& f = *gravados->GetItem(i);
                // The key is taken from each stored row, since the place code tells apart the
                // freights of one order.
                dao.ExcluiFrete(f.GetCodempresa(), f.GetTipopedido(), f.GetCodpedido(), f.GetCodlocal());
            }
        }
        // Only the order code is filled in, because a new order gets its code late. Branch and
        // order type must already be right in the rows the caller passes.
        for (int i = 0; i < Fretes.Count(); ++i)
            Fretes.GetItem(i)->SetCodpedido(Pedidoc.GetCodpedido());
        dao.InsereFretes(Fretes);
    } catch (const std::exception& e) {
        pedidos::FalhaComClasse(QStringLiteral("Houve um problema ao gravar os registros dos fretes tabelados."), e);
    }
}

// ---- environment documents -------------------------------------------------------------

void TVendaBO::NumeraDocumentosAmbiente(TItem& Item)
{
    // Without documents it returns before touching the generator, so no ids are used up.
    const auto& documentos = Item.GetDocumentosAmbiente();
    if (!documentos || documentos->Count() == 0)
        return;
    // The ids come from the table's generator, a block for the whole list,
    // so stations saving at once never share one.
    int id = TDocumentoambienteDao(conexao_).RetornaProximoId(documentos->Count());
    // An item outside a sale, or in a sale without a header, gets an empty order code and not an
    // error.
    const QString codpedido = Item.GetVenda() && Item.GetVenda()->vCabecalho
                                  ? Item.GetVenda()->vCabecalho->GetCodpedido()
                                  : QString();
    for (int i = 0; i < documentos->Count(); ++i) {
        TDocumentoambiente& d = *documentos->GetItem(i);
        d.SetId_item(Item.GetIdItem());
        // The value drawn is the first of the block: three documents with a draw of 101 get 101,
        // 102 and 103.
        d.SetCoddocumentoambiente(id++);
        d.SetCodorc(codpedido);
    }
}

bool TVendaBO::GravaDocumentosAmbiente(TItem& Item, uint8_t Tipo)
{
    try {
        const auto& documentos = Item.GetDocumentosAmbiente();
        // An item without a document list counts as success, and its stored rows, if there are
        // any, are not touched.
        if (!documentos)
            return true;
        // Runs for each Tipo, so documents rewritten with Tipo 2 are stored under new ids, not
        // under those they had before.
        NumeraDocumentosAmbiente(Item);
        TDocumentoambienteDao dao(conexao_);
        // Plain insertion needs no header here; the deletion below does, for its branch and order
        // code.
        if (Tipo == 1)
            return dao.InsereDocumentos(*documentos);
        const TPedidoc* cab = Item.GetVenda() ? Item.GetVenda()->vCabecalho.get() : nullptr;
        if (!cab)
            throw Exception(QStringLiteral("Não há cabeçalho na venda."));
        // Deletes what is stored for this item alone, by branch, order and item id, so the
        // documents of the order's other items stay.
        bool resposta = dao.ExcluiDocumentos(vendaBO::Filial(*cab), cab->GetCodpedido(), Item.GetIdItem());
        // For Tipo 2 the answer of the deletion is overwritten: having had no old rows does not
        // make the result false, only the insert decides.
        if (Tipo == 2)
            resposta = dao.InsereDocumentos(*documentos);
        return resposta;
    } catch (const std::exception& e) {
        db::RelancarComMensagem(QStringLiteral("Houve um problema ao gravar o documento ambiente.\r") + MensagemDe(e),
                                e);
    }
}

// ---- billing flags and the delivery log ----------------------------------------------------

namespace {

// Both billing updates of the DAV row fail with the same text.
template <class F>
bool atualizaColunaDavVenda(F Atualizacao)
{
    // The update comes in as a callable so that it runs inside this try and its errors get the
    // common text.
    try {
        return Atualizacao();
    } catch (const std::exception& e) {
        pedidos::FalhaComClasse(QStringLiteral("Houve um erro ao atualizar o campo \"FATURADO\" do DAV"), e);
    }
}

}  // namespace

bool TVendaBO::AtualizaFaturado(const QString& Faturado, const QString& Codempresa, const QString& Codpedido)
{
    return atualizaColunaDavVenda(
        [&] { return TPedidocDaoImpl(conexao_).AtualizaFaturadoDav(Faturado, Codempresa, Codpedido); });
}

bool TVendaBO::AtualizaDataFatura(const QString& Codempresa, const QString& Codpedido, const QDateTime& Data)
{
    return atualizaColunaDavVenda([&] {
        // The time of day is dropped: a value at 14:35 is stored as 00:00 of the same day.
        return TPedidocDaoImpl(conexao_).AtualizaDataFaturaDav(Codempresa, Codpedido, QDateTime(Data.date(), QTime(0, 0)));
    });
}

bool TVendaBO::GravaLogPedidoEntrega(const TVenda* Venda, const QString& Usuario)
{
    try {
        // False means that no row was due: there is no sale, header or parameters, or the
        // parameter is not "S". Failures of the insert raise.
        if (!Venda || !Venda->vParametrosDav || Venda->vParametrosDav->GetUtilizaConferenciaCega() != QLatin1String("S")
            || !Venda->vCabecalho)
            return false;
        const TPedidoc& cab = *Venda->vCabecalho;
        // Read once for both columns, so date and time cannot fall on different sides of midnight.
        const QDateTime agora = relogio::agora();
        TLogpedidoentregaDao::TLinha linha;
        linha.Codempresa = vendaBO::Filial(cab);
        linha.Codpedido = cab.GetCodpedido();
        linha.Tipopedido = cab.GetTipopedido();
        linha.Codcliente = vendaBO::Cliente(cab);
        linha.Codstatus = QString();
        linha.Descstatus = QStringLiteral("Em separação");
        linha.Historico = QStringLiteral("Alteração do documento DAV/Pré-venda");
        // Case matters in these formats: MM is the month, mm the minutes, and HH counts hours from
        // 00 to 23.
        linha.Data = agora.toString(QStringLiteral("dd.MM.yyyy"));
        linha.Hora = agora.toString(QStringLiteral("HH:mm"));
        linha.Usuario = Usuario;
        return TLogpedidoentregaDao(conexao_).Insere(linha);
    } catch (const std::exception& e) {
        pedidos::FalhaComClasse(QStringLiteral("Houve um problema ao desfazer o registro da tabela \"LogPedidoEntrega\"."),
                                e);
    }
}

// ---- conversion into a DAV and the reservation header ----------------------------------------

void TVendaBO::DefineDadosDAV(TVenda& Venda, const QString& Tabela, const QString& Chave)
{
    if (!Venda.vCabecalho)
        throw Exception(QStringLiteral("Não há cabeçalho na venda."));
    TPedidoc& cab = *Venda.vCabecalho;
    // A sale that has its DAV number and no old quote is already defined, so calling again changes
    // nothing and writes no log row.
    if (!cab.GetId_davpv().trimmed().isEmpty() && cab.GetCodOrcamentoAntigo().trimmed().isEmpty())
        return;
    // A number already present is kept, which happens when the sale comes from an old quote; only
    // a blank one is drawn.
    if (cab.GetId_davpv().trimmed().isEmpty()) {
        if (!Venda.vDocumentoDAV)
            throw Exception(QStringLiteral("A venda não tem documento DAV."));
        cab.SetId_davpv(Venda.vDocumentoDAV->GerarNumeroDAV(Venda));
    }
    const auto paramdav = TParametrosBO::getInstancia(conexao_)->RetornaParamdav(
        TSessao::getInstancia()->RetornaFilial()->GetCodempresa());
    // Missing parameters count as 0, the same as no limit set.
    const int validade = paramdav ? paramdav->GetValidadedavprevenda() : 0;
    // With 15 the document is valid until 15 days after the order date, not after today. With 0 it
    // gets the far date below, so the column always holds a value.
    if (validade != 0)
        cab.SetDtvalidadedocto(cab.GetDatapedido().addDays(validade));
    else
        cab.SetDtvalidadedocto(QDateTime(QDate(2999, 12, 31), QTime(0, 0)));

    if (!cab.GetCodOrcamentoAntigo().trimmed().isEmpty()) {
        // Tested before the call, since the removal exists only once the DAV document has
        // registered it. The raise also prevents the log row from claiming a conversion that did
        // not take place.
        if (!exclusaoOrcamentoAntigoVenda())
            throw Exception(QStringLiteral("A exclusão do antigo Orçamento não está disponível."));
        // The log text below reads the old quote code from the header after this call, so a
        // registered removal must leave that field filled.
        exclusaoOrcamentoAntigoVenda()(Venda);
        TLogBO::getInstancia()->RegistraLog(
            Tabela, Chave, QStringLiteral("Pré-venda incluída através do antigo Orçamento ") + cab.GetCodOrcamentoAntigo(),
            0, conexao_);
    } else {
        // The sale had no DAV number and no old quote: an order becoming a DAV, logged with its
        // own text and type.
        TLogBO::getInstancia()->RegistraLog(Tabela, Chave, QStringLiteral("Pedido alterado de PDV para DAV."), 2,
                                            conexao_);
    }
}

void TVendaBO::AtualizaReserva(TVenda& Venda)
{
    try {
        // An absent reservation is an error here, so callers must check vReservasC when a sale may
        // have none.
        if (!Venda.vReservasC)
            throw Exception(QStringLiteral("Não há dados de reserva na venda."));
        TReservascDaoImpl(conexao_).Atualizar(*Venda.vReservasC);
    } catch (const std::exception& e) {
        db::RelancarComMensagem(MensagemDe(e), e);
    }
}

void TVendaBO::RefazReservaDAV(const QString& CodempresaDAV, const QString& CodpedidoDAV,
                               const QString& CodempresaPedido, const QString& CodpedidoPedido)
{
    try {
        TPedidocDaoImpl dao(conexao_);
        // Moves the stock reservation from the items of an order of type 51 to those of a DAV of
        // type 55. Both are loaded as sales first, then paired item by item.
        std::shared_ptr<TPedidoc> dav = dao.RetornaPedido(CodempresaDAV, QStringLiteral("55"), CodpedidoDAV, true);
        // A missing DAV raises. A missing order does not: its sale stays without items and the
        // work ends at the check before the loop.
        if (!dav)
            throw Exception(QStringLiteral("Não foi possível localizar o DAV informado."));
        std::shared_ptr<TPedidoc> pedido =
            dao.RetornaPedido(CodempresaPedido, QStringLiteral("51"), CodpedidoPedido, true);

        const auto paramdav = TParametrosBO::getInstancia(conexao_)->RetornaParamdav(CodempresaDAV);
        const auto tipo = static_cast<uint8_t>(TTipoDePedidoUtil::RetornaTipoDAVPorSigla(dav->GetTipodav().trimmed()));

        TVenda vendaPedido;
        vendaPedido.vCabecalho = pedido;
        if (pedido) {
            // The header was set just above because the item load receives only the sale. Each
            // sale reads its items for its own branch, as the two may differ.
            vendaPedido.vItens = TItemBO::getInstancia(conexao_, CodempresaPedido)->RetornaItens(vendaPedido, 1, false);
            vendaPedido.vReservasC = RetornaReservaC(pedido.get(), conexao_);
        }
        TVenda vendaDAV(tipo, TFactoryDAV::ObterTipoDeVenda(conexao_, tipo, paramdav, {}), {});
        // The DAV comes from the database, so the sale is marked as stored, as ConsultaDAV does
        // for one without an old quote.
        vendaDAV.vGravado = true;
        vendaDAV.vParametrosDav = paramdav;
        vendaDAV.vCabecalho = dav;
        vendaDAV.vItens = TItemBO::getInstancia(conexao_, CodempresaDAV)->RetornaItens(vendaDAV, 1, false);
        vendaDAV.vReservasC = RetornaReservaC(dav.get(), conexao_);
        // Both lists are needed to form pairs; with either missing, no reservation is changed.
        if (!vendaDAV.vItens || !vendaPedido.vItens)
            return;

        TEstoqueBO* estoque = TEstoqueBO::getInstancia(conexao_);
        for (const std::shared_ptr<TItem>& itemDAV : vendaDAV.vItens->Itens()) {
            // Pairs the sequence of the DAV item with the item id of the order: DAV item 3 looks
            // for order item 3. Without a partner it is skipped and nothing is reserved for it.
            TItem* itemPedido = vendaPedido.vItens->BuscaItemPorIdItem(itemDAV->GetSequencial());
            if (!itemPedido)
                continue;
            // For kinds other than 0 the stock variation is copied from the order item. Kind 0 has
            // it worked out again from the DAV's own stored row.
            if (vendaDAV.vTipoDAV != 0) {
                itemDAV->SetEstoqueVariacao(itemPedido->GetEstoqueVariacao());
            } else if (dav->GetItens()) {
                for (int i = 0; i < dav->GetItens()->Count(); ++i) {
                    const TPedidoi& linha = *dav->GetItens()->GetItem(i);
                    // Product and item id must both match, since one product can stand on several
                    // lines. With no matching row the item keeps the variation it was loaded with.
                    if (linha.GetCodprod() == itemDAV->GetProduto()->GetCodprod()
                        && linha.GetId_Item() == itemDAV->GetIdItem()) {
                        itemDAV->SetEstoqueVariacao(estoque->RetornaVariacaoItemPedido(linha, 0));
                        break;
                    }
                }
            }
            // The order item's reservation is released before the DAV item's is made; the other
            // way round, the same goods would be reserved twice in between.
            estoque->ExcluirReservaItem(*itemPedido, false, false, false);
            estoque->ReservarItem(*itemDAV, false, true, false);
        }
    } catch (const std::exception& e) {
        // An error part way leaves the earlier items already moved, so the caller has to roll its
        // transaction back to restore the order's reservations.
        db::RelancarComMensagem(QStringLiteral("Erro ao refazer a reserva do DAV.\r") + MensagemDe(e), e);
    }
}
