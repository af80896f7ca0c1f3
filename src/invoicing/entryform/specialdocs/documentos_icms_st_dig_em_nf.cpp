/*
 * Collects, checks, stores and reloads the extra data that ICMS ST apuração, ICMS ST restitution
 * and ICMS OP crediting documents carry. The working copy lives in the engine's Devolucao() state:
 * the dialogs fill it, the PChave methods stamp it with the order's key, the PGrava methods write
 * it, and the PCarrega methods read it back and hand it to the current sale. Keys must be stamped
 * before a write, because the delete goes by the current branch and order code while the insert
 * takes whatever the record holds. The kind and codes of the header's operation decide which of
 * the three groups applies.
 */
#include "invoicing/entryform/specialdocs/documentos_icms_st_dig_em_nf.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_texto.h"
#include "invoicing/entryform/header/cabecalho_dig_em_nf.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/commands/quadro_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "model/fiscal/complementos/complementos_nfe_dao.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/impostos/ressarcimento/nfsaidcapuracaoicmsst.h"
#include "model/impostos/ressarcimento/restituicaoicmsstdev_dao.h"
#include "model/impostos/ressarcimento/restituicaoicmsstentdev_dao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "params/faturamento/cdoperc.h"
#include "refdata/filiais/filiais_dao.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"
#include "invoicing/entryform/specialdocs/checagens_devolucao_dig_em_nf.h"
#include "invoicing/entryform/taxes/venda_nf_dig_em_nf.h"

#include <cmath>

namespace documentosIcmsSt {

// Order type in the key of the stored rows. Saving and deleting use this constant, while loading
// takes the type from the sale's header, so rows are found again when both agree.
const QString kTipoPedidoSt = QStringLiteral("51");

}  // namespace documentosIcmsSt



// Null while the header has no operation. The pointer is borrowed from the engine, so take it
// afresh after the operation changes instead of keeping it.
const TCdoperc* TDocumentosIcmsStDigEmNf::operacao() const { return m_.CdOperc() ? &*m_.CdOperc() : nullptr; }

// Read from the form on every call and trimmed, so stamping, deleting and inserting agree on the
// same code as long as the field doesn't change between them.
QString TDocumentosIcmsStDigEmNf::codPedido() const { return m_.Visao().Texto(QStringLiteral("CodPedido")).trimmed(); }

// Any code other than 0 counts, with kind C or D. The messages further down name just two pairs, C
// with 2 and D with 1.
bool TDocumentosIcmsStDigEmNf::OperacaoApuracao() const
{
    const TCdoperc* op = operacao();
    return op && (op->GetTpoperacao() == QLatin1String("C") || op->GetTpoperacao() == QLatin1String("D"))
           && op->GetNFApuracaoICMSST() != 0;
}

// Reads the same field as OperacaoCreditamento. The two can't both hold, since this one needs kind
// C with code 7 and the other kind A with code 8.
bool TDocumentosIcmsStDigEmNf::OperacaoRestituicao() const
{
    const TCdoperc* op = operacao();
    return op && op->GetTpoperacao() == QLatin1String("C") && op->GetNfajusteicmsst() == 7;
}

bool TDocumentosIcmsStDigEmNf::OperacaoCreditamento() const
{
    const TCdoperc* op = operacao();
    return op && op->GetTpoperacao() == QLatin1String("A") && op->GetNfajusteicmsst() == 8;
}

// --- ICMS ST apuração ---------------------------------------------------------

bool TDocumentosIcmsStDigEmNf::FOperacaoApuracaoST(const QString& CodOper)
{
    // Looks the code up in the database instead of using the header's loaded operation, so a code
    // can be tested before it becomes the current one. The kind isn't considered, and an unknown
    // code answers false.
    const auto op = TCdopercDaoImpl(m_.Conexao()).BuscaPorCodigo(CodOper);
    return op && op->GetNFApuracaoICMSST() > 0;
}

bool TDocumentosIcmsStDigEmNf::FInformaValorApuracaoST()
{
    const TCdoperc* op = operacao();
    const int apuracao = op ? op->GetNFApuracaoICMSST() : 0;
    // Created on first use and kept even if the dialog is then cancelled. A record that exists may
    // therefore still be empty, which is why the checks look at its values as well.
    if (!m_.Devolucao().ApuracaoST())
        m_.Devolucao().DefinirApuracaoST(std::make_shared<TNfsaidcapuracaoicmsst>());
    m_.Devolucao().ApuracaoST()->SetTipoApuracao(apuracao);
    const QString tipo = op ? op->GetTpoperacao() : QString();
    QString tipoNota;
    if (tipo == QLatin1String("C") && apuracao == 2)
        tipoNota = QStringLiteral("Complemento");
    else if (tipo == QLatin1String("D") && apuracao == 1)
        tipoNota = QStringLiteral("Ressarcimento");

    // The dialog works on a copy, so nothing typed reaches the kept record before OK. The copy's
    // address is remembered because a changed address is how an OK is recognised below.
    auto editado = std::make_unique<TNfsaidcapuracaoicmsst>(*m_.Devolucao().ApuracaoST());
    const TNfsaidcapuracaoicmsst* antes = editado.get();
    TMotorDigEmNf::Dialogos().InformaValoresApuracaoICMSST(tipoNota, editado);
    // On OK the dialog hands back a new record; on Cancel the kept one stays.
    if (editado && editado.get() != antes)
        m_.Devolucao().DefinirApuracaoST(std::shared_ptr<TNfsaidcapuracaoicmsst>(std::move(editado)));
    // Stamped after the swap, since an OK puts another object in place and a key set earlier would
    // stay on the old one.
    m_.Devolucao().ApuracaoST()->SetTipopedido(documentosIcmsSt::kTipoPedidoSt);
    m_.Devolucao().ApuracaoST()->SetCodpedido(codPedido());
    // Either value is enough: ICMS ST 0 with FEM 12.50 passes. The date isn't tested here but in
    // FConfereApuracaoST.
    if (m_.Devolucao().ApuracaoST()->GetValoricmsst() > 0 || m_.Devolucao().ApuracaoST()->GetValorfem() > 0)
        return true;
    TMessageUtil::MostrarAlerta(QStringLiteral("Atenção. É necessário que seja informado o valor do") + tipoNota
                                + QStringLiteral(" para dar") + QStringLiteral(" sequência no preenchimento desta nota. "
                                                                             "Utilize o botão de seleção de notas ")
                                + QStringLiteral("posicionado à direita do campo de CFOP para executar esta ação."));
    // Focus goes back to the operation code, next to the button the message tells the user to
    // press.
    m_.Visao().Focar(QStringLiteral("CodOper"));
    return false;
}

bool TDocumentosIcmsStDigEmNf::FConfereApuracaoST(const TNfsaidcapuracaoicmsst* Dados)
{
    // Documents of other operations have nothing to prove and pass.
    if (!OperacaoApuracao())
        return true;
    // Needs a nonzero value and a valid date together: ICMS ST 0, FEM 30 and a valid date pass,
    // while ICMS ST 100 without a date fails.
    const bool completa = Dados && (std::abs(Dados->GetValoricmsst()) > 0 || std::abs(Dados->GetValorfem()) > 0)
                          && Dados->GetDt_emissao().isValid();
    if (completa)
        return true;
    // The operation can't be null here, because OperacaoApuracao() has already answered true.
    const TCdoperc& op = *operacao();
    const QString tp = op.GetTpoperacao();
    QString tipo;
    if (tp == QLatin1String("C") && op.GetNFApuracaoICMSST() == 2)
        tipo = QStringLiteral("Complemento");
    else if (tp == QLatin1String("D") && op.GetNFApuracaoICMSST() == 1)
        tipo = QStringLiteral("Ressarcimento");
    TMessageUtil::MostrarAlerta(QStringLiteral("Atenção. \rÉ necessário que seja informado período e valor para ") + tipo
                                + QStringLiteral("\r") + QStringLiteral("para dar sequência no preenchimento desta nota."));
    // The dialog opens only while the header is being inserted or changed. In other modes the user
    // gets just the warning.
    const bool emEdicao = m_.Quadro().OpcaoCab() == QLatin1String("I") || m_.Quadro().OpcaoCab() == QLatin1String("A");
    const bool pedeValores = !Dados || (Dados->GetValoricmsst() != 0 && !Dados->GetDt_emissao().isValid())
                             || Dados->GetValoricmsst() == 0;
    if (emEdicao && !m_.Visao().Texto(QStringLiteral("CodOper")).trimmed().isEmpty() && pedeValores)
        FInformaValorApuracaoST();
    // False even when the dialog has just been filled in, so the caller has to run the check again
    // with the new record.
    return false;
}

// Puts the current branch, type and order code on the record. FInformaValorApuracaoST leaves the
// branch out, so this has to run before PGravaApuracaoST inserts the record.
void TDocumentosIcmsStDigEmNf::PChaveApuracaoST()
{
    if (!OperacaoApuracao() || !m_.Devolucao().ApuracaoST())
        return;
    m_.Devolucao().ApuracaoST()->SetCodempresa(sessaoAtual::codigoFilial());
    m_.Devolucao().ApuracaoST()->SetTipopedido(documentosIcmsSt::kTipoPedidoSt);
    m_.Devolucao().ApuracaoST()->SetCodpedido(codPedido());
}

void TDocumentosIcmsStDigEmNf::PGravaApuracaoST()
{
    if (!OperacaoApuracao() || !m_.Devolucao().ApuracaoST())
        return;
    // Without a positive value the method leaves the table untouched, and that includes the delete
    // below.
    if (!(m_.Devolucao().ApuracaoST()->GetValoricmsst() > 0 || m_.Devolucao().ApuracaoST()->GetValorfem() > 0))
        return;
    TNfsaidcapuracaoicmsstDAO dao(m_.Conexao());
    // Deleting first keeps one row per document however often the header is saved.
    dao.Excluir(sessaoAtual::codigoFilial(), documentosIcmsSt::kTipoPedidoSt, codPedido());
    dao.Inserir(*m_.Devolucao().ApuracaoST());
}

void TDocumentosIcmsStDigEmNf::PCarregaApuracaoST()
{
    if (!OperacaoApuracao() || !m_.VendaNF().VendaAtual())
        return;
    // The database is read only when no record is held yet, so values typed but not saved aren't
    // overwritten by the stored ones.
    if (!m_.Devolucao().ApuracaoST()) {
        const TPedidoc* cab = m_.VendaNF().VendaAtual()->vCabecalho.get();
        if (!cab)
            return;
        auto lida = TNfsaidcapuracaoicmsstDAO(m_.Conexao())
                        .RetornarApuracao(cab->GetCodempresa(), cab->GetTipopedido(), cab->GetCodpedido());
        if (!lida)
            return;
        m_.Devolucao().DefinirApuracaoST(std::shared_ptr<TNfsaidcapuracaoicmsst>(std::move(lida)));
    }
    // Reached both for a record just read and for one already held, so the sale gets it in either
    // case.
    m_.VendaNF().VendaAtual()->ApuracaoICMSST = m_.Devolucao().ApuracaoST();
}

// Shared by FValidaCNPJDecreto47547 and FValidaCNPJCreditamentoIcmsOp, which differ only in the
// message they pass.
bool TDocumentosIcmsStDigEmNf::clienteDaFilial(const QString& Aviso)
{
    IVisaoDigEmNf& v = m_.Visao();
    // The typed code is padded to 8 places before the lookup, so 123 is searched as 00000123.
    const QString codigo = FStrZero(v.Texto(QStringLiteral("CodCliente")).trimmed(), 8);
    const auto cliente = TClienteDao(m_.Conexao()).RetornaCliente(codigo);
    if (!cliente)
        return false;
    QString cnpj;
    TFiliaisDao(m_.Conexao()).RetornaCnpj(sessaoAtual::codigoFilial(), cnpj);
    // Both numbers are reduced to digits before comparing, so punctuation in one register and not
    // in the other makes no difference.
    cnpj = FSomenteNumeros(cnpj);
    // The test for empty matters: without it, a branch with no CNPJ would match a client that has
    // none either.
    if (!cnpj.isEmpty() && FSomenteNumeros(cliente->GetCgccpf()) == cnpj)
        return true;
    TMessageUtil::MostrarAlerta(Aviso);
    v.DefinirTexto(QStringLiteral("CodCliente"), QString());
    v.DefinirTexto(QStringLiteral("MostraCliente"), QString());
    v.Focar(QStringLiteral("CodCliente"));
    return false;
}

bool TDocumentosIcmsStDigEmNf::FValidaCNPJDecreto47547()
{
    return clienteDaFilial(QStringLiteral(
        "Para emitir NF-e que se enquadra no decreto 47.547 (MG), é necessário que o CNPJ do cadastro\rdo cliente "
        "seja igual ao CNPJ do cadastro da filial que está emitindo a NF-e."));
}

// --- ICMS ST restitution --------------------------------------------------------

bool TDocumentosIcmsStDigEmNf::FSelecionaNotasRestituicaoST()
{
    IVisaoDigEmNf& v = m_.Visao();
    try {
        // The dialog receives local variables, and what it leaves in them is written back
        // afterwards.
        QString cliente = v.Texto(QStringLiteral("CodCliente")).trimmed();
        std::shared_ptr<TColRestituicaoicmsstdev> notas = m_.Devolucao().RestituicoesST();
        double valor = m_.Devolucao().ValorRestituicaoST();
        TMotorDigEmNf::Dialogos().SelecionaNotasRestituicaoST(notas, cliente, valor);
        m_.Devolucao().DefinirRestituicoesST(notas);
        m_.Devolucao().DefinirValorRestituicaoST(valor);
        // A null list is what marks that no notes were chosen. The other restitution methods use
        // the same test.
        if (!m_.Devolucao().RestituicoesST()) {
            TMessageUtil::MostrarAlerta(QStringLiteral(
                "É necessário que seja informada uma nota fiscal de devolução e entrada para dar sequência no "
                "preenchimento desta nota. Utilize o botão de seleção de notas posicionado à direita do campo de "
                "CFOP para executar esta ação."));
            v.Focar(QStringLiteral("CodOper"));
            return false;
        }
        for (TRestituicaoicmsstdev* r : m_.Devolucao().RestituicoesST()->Itens()) {
            r->SetTipopedido(documentosIcmsSt::kTipoPedidoSt);
            r->SetCodpedido(codPedido());
        }
        // The client chosen in the dialog has to be in the field before CodClienteExit2 runs its
        // checks.
        v.DefinirTexto(QStringLiteral("CodCliente"), cliente);
        // Once accepted, the client fields are locked so that the client can't drift away from the
        // chosen notes. If refused, the header entry is cancelled, yet the method still answers
        // true: the result tells that notes were chosen, not that the client was accepted.
        if (m_.Cabecalho().CodClienteExit2(QString())) {
            v.Habilitar(QStringLiteral("CodCliente"), false);
            v.Habilitar(QStringLiteral("MostraCliente"), false);
        } else {
            m_.Quadro().BtCancelCabClick();
        }
        return true;
    } catch (const std::exception& e) {
        throw Exception(MensagemDe(e));
    }
}

// Must run before PGravaRestituicaoST, which inserts the rows as they stand and looks up their ids
// by the same key. The rows come out of FSelecionaNotasRestituicaoST without the branch.
void TDocumentosIcmsStDigEmNf::PChaveRestituicaoST()
{
    if (!m_.Devolucao().RestituicoesST())
        return;
    for (TRestituicaoicmsstdev* r : m_.Devolucao().RestituicoesST()->Itens()) {
        r->SetCodempresa(sessaoAtual::codigoFilial());
        r->SetTipopedido(documentosIcmsSt::kTipoPedidoSt);
        r->SetCodpedido(codPedido());
    }
}

void TDocumentosIcmsStDigEmNf::PGravaRestituicaoST()
{
    if (!OperacaoRestituicao() || !m_.Devolucao().RestituicoesST())
        return;
    TRestituicaoicmsstdevDAO dao(m_.Conexao());
    TRestituicaoicmsstentdevDAO entradas(m_.Conexao());
    dao.Excluir(sessaoAtual::codigoFilial(), documentosIcmsSt::kTipoPedidoSt, codPedido());
    for (TRestituicaoicmsstdev* r : m_.Devolucao().RestituicoesST()->Itens()) {
        dao.Inserir(*r);
        // The entry notes need the id of the row just inserted, so it is read back by the order
        // key plus the return note's number and series, which tell apart several notes of one
        // order.
        const int id = dao.RetornarId(r->GetCodempresa(), r->GetTipopedido(), r->GetCodpedido(),
                                      r->GetNumnfdevolucao(), r->GetSerienfdevolucao());
        // A return note may have no entry list, in which case only its own row is written.
        if (TColRestituicaoicmsstentdev* notas = r->GetEntradas())
            for (TRestituicaoicmsstentdev* entrada : notas->Itens()) {
                entrada->SetIdrestituicaoicmsstdev(id);
                entradas.Inserir(*entrada);
            }
    }
}

void TDocumentosIcmsStDigEmNf::PCarregaRestituicaoST()
{
    if (!OperacaoRestituicao() || !m_.VendaNF().VendaAtual())
        return;
    const TPedidoc* cab = m_.VendaNF().VendaAtual()->vCabecalho.get();
    // Reads the table only if no list is held and the header has both parts of its key. A blank
    // type or code means there is nothing to look up.
    if (!m_.Devolucao().RestituicoesST() && cab && !cab->GetTipopedido().trimmed().isEmpty() &&
        !cab->GetCodpedido().trimmed().isEmpty()) {
        auto lista = TRestituicaoicmsstdevDAO(m_.Conexao())
                         .RetornarLista(TCondicaoSQL(QStringLiteral("WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T AND "
                                                                    "CODPEDIDO = :P"),
                                                     {{QStringLiteral("E"), sessaoAtual::codigoFilial()},
                                                      {QStringLiteral("T"), cab->GetTipopedido()},
                                                      {QStringLiteral("P"), cab->GetCodpedido()}}),
                                        true);
        // An empty result leaves the list null, which keeps null meaning that no notes were
        // chosen.
        if (lista && lista->Count() > 0) {
            m_.Devolucao().DefinirRestituicoesST(std::shared_ptr<TColRestituicaoicmsstdev>(std::move(lista)));
            m_.VendaNF().VendaAtual()->RestituicoesICMSST = m_.Devolucao().RestituicoesST();
        }
    }
    // The value is kept on the header and not with the notes, so it is refreshed even when the
    // list wasn't read again. Without a header, the value already held goes to the sale.
    if (cab)
        m_.Devolucao().DefinirValorRestituicaoST(cab->GetValorrestituicaoicmsst());
    m_.VendaNF().VendaAtual()->ValorRestituicaoICMSST = m_.Devolucao().ValorRestituicaoST();
}

void TDocumentosIcmsStDigEmNf::PExcluiRestituicaoST()
{
    if (!OperacaoRestituicao() || !m_.Devolucao().RestituicoesST())
        return;
    // The delete goes by the current branch and order code. The list held in memory is merely a
    // condition for it, and its contents aren't used.
    TRestituicaoicmsstdevDAO(m_.Conexao()).Excluir(sessaoAtual::codigoFilial(), documentosIcmsSt::kTipoPedidoSt, codPedido());
}

// --- ICMS OP crediting ------------------------------------------------------------

void TDocumentosIcmsStDigEmNf::PInformaCreditamentoIcmsOp()
{
    QDateTime periodo = m_.Devolucao().DataCreditamentoIcmsOp();
    double total = m_.Devolucao().ValorCreditoIcmsOp();
    if (TMotorDigEmNf::Dialogos().InformaCreditamentoIcmsOp(periodo, total)) {
        const QDate d = periodo.date();
        // The period is a month, stored as its first day at midnight: 17 March becomes 1 March,
        // 00:00. An invalid date is stored as an empty one. Cancelling the dialog leaves both
        // period and total as they were.
        m_.Devolucao().DefinirDataCreditamentoIcmsOp(d.isValid() ? QDateTime(QDate(d.year(), d.month(), 1), QTime(0, 0))
                                                                 : QDateTime());
        m_.Devolucao().DefinirValorCreditoIcmsOp(total);
    }
    IVisaoDigEmNf& v = m_.Visao();
    // Runs after OK and after Cancel alike. The field may be hidden or disabled, and then the
    // focus is left where it is.
    if (v.Habilitado(QStringLiteral("PedidoCliente")) && v.Visivel(QStringLiteral("PedidoCliente")))
        v.Focar(QStringLiteral("PedidoCliente"));
}

bool TDocumentosIcmsStDigEmNf::FValidaCNPJCreditamentoIcmsOp()
{
    return clienteDaFilial(QStringLiteral(
        "Para emitir uma NF-e de Creditamento de ICMS OP, é necessário que o CNPJ do cadastro\rdo cliente seja igual "
        "ao CNPJ do cadastro da filial que está emitindo a NF-e."));
}
