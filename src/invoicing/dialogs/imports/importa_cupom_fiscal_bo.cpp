/*
 * Lets the user pick one fiscal coupon of a period and decides whether an invoice may be made from
 * it. CarregaCupons fills the list and fixes the coupon type, which the later checks read. The
 * user then picks a row through Marca, or by typed codes through ValidaCaixa and ValidaCupom, and
 * Confirma runs the remaining checks and gives back the import key. The list, its marks and the
 * filters are state shared by these steps, so loading has to come first. Refusals are shown to the
 * user as messages and come back as false or an empty optional.
 */
#include "invoicing/dialogs/imports/importa_cupom_fiscal_bo.h"

#include "access/usuarios/cadusua.h"
#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/funcoes/message_util.h"
#include "core/texto/arredondamento.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_numero.h"
#include "invoicing/dialogs/imports/consultas_cupom_fiscal.h"
#include "invoicing/documents/nf_varios_pedidos_bo.h"
#include "model/fiscal/notas/nfsaidi_dao.h"
#include "model/pagamentos/formas/forma_pagamento_bo.h"
#include "model/pagamentos/titulos/docurec_dao.h"
#include "model/pedidos/devolucoes/pedidoidevolucao_dao.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/pedido/pedido_bo.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/trocas/troca_bo.h"
#include "params/faturamento/cdoperc.h"
#include "refdata/filiais/filiais.h"


namespace importaCupomDetalhe {

// Without a branch in the session the code is empty, and the reads then run with that empty code.
QString filialCupom()
{
    TFiliais* f = TSessao::get()->RetornaFilial();
    return f ? f->GetCodempresa() : QString();
}

QString usuarioCupom()
{
    TCadusua* u = TSessao::get()->RetornaUsuario();
    return u ? u->GetUsuario().trimmed() : QString();
}

// "a", "a e b", "a, b e c".
QString juntaPedidos(const QStringList& Pedidos)
{
    // Also covers the empty list, on which last() below must not be called.
    if (Pedidos.size() <= 1)
        return Pedidos.join(QString());
    return QStringList(Pedidos.mid(0, Pedidos.size() - 1)).join(QStringLiteral(", ")) + QStringLiteral(" e ")
           + Pedidos.last();
}

// Searches both operation texts for the code as a substring, so either may hold more than the
// CFOP. No operation counts as not having it.
bool temCfopCupom(const TCdoperc* Operacao)
{
    if (!Operacao)
        return false;
    for (const QString& nop : {Operacao->GetNop(), Operacao->GetNop2()})
        if (nop.contains(QLatin1String("5929")) || nop.contains(QLatin1String("6929")))
            return true;
    return false;
}

}  // namespace importaCupomDetalhe

using namespace importaCupomDetalhe;

TImportaCupomFiscalBO::TImportaCupomFiscalBO(TSQLConnection* Conexao, const QString& CodOperNota)
    : conexao_(Conexao), codOperNota_(CodOperNota)
{
}

// Starts over on each call: filters, marks, serials and rows of the previous load are gone, and
// Ids begin again at 1. Pointers from porId and Ids kept by a caller do not survive it.
int TImportaCupomFiscalBO::CarregaCupons(TTipoCupomFiscal Tipo, const QDate& Inicio, const QDate& Fim)
{
    tipo_ = Tipo;
    RemoveFiltro();
    cupons_.clear();
    seriais_.clear();
    const QString filial = filialCupom();
    TConsultasCupomFiscal consultas(conexao_);
    TSQLQuery q(conexao_);
    // Both readers hold the query by reference, so they give the fields of the row it currently
    // stands on.
    auto texto = [&q](const char* Campo) { return q.FieldByName(QLatin1String(Campo)).AsString().trimmed(); };
    auto data = [&q](const char* Campo) { return q.FieldByName(QLatin1String(Campo)).AsDateTime().date(); };
    auto novo = [this] {
        TCupomFiscal c;
        // Ids start at 1 because 0 in filtroId_ means no filter.
        c.Id = int(cupons_.size()) + 1;
        return c;
    };
    switch (Tipo) {
    case TTipoCupomFiscal::ECF: {
        // Older databases keep ENCERRA without its branch column.
        const bool comFilial = consultas.EncerraTemFilial();
        consultas.AbreCuponsECF(q, Inicio, Fim, filial, comFilial);
        for (; !q.Eof(); q.Next()) {
            TCupomFiscal c = novo();
            c.Chave1 = texto("PDV");
            c.Cliente = texto("CLIENTE");
            c.Chave2 = texto("CUPOM");
            c.Data = data("DT_MOVIMENTO");
            c.TotalVenda = q.FieldByName(QStringLiteral("TOTALVENDA")).AsFloat();
            cupons_ << c;
        }
        break;
    }
    case TTipoCupomFiscal::SAT:
        consultas.AbreCuponsSAT(q, Inicio, Fim, filial);
        for (; !q.Eof(); q.Next()) {
            TCupomFiscal c = novo();
            c.Chave1 = texto("NUMEROSERIE");
            c.Cliente = texto("CLIENTE");
            c.Chave2 = texto("NUMCUPOMSAT");
            c.Data = data("DT_EMISSAO");
            c.Interno = texto("NUMCUPOMINTERNO");
            // Keeps each serial once, in the order in which it first appears.
            if (!seriais_.contains(c.Chave1))
                seriais_ << c.Chave1;
            cupons_ << c;
        }
        break;
    case TTipoCupomFiscal::NFCe:
        consultas.AbreNFCe(q, Inicio, Fim, filial);
        for (; !q.Eof(); q.Next()) {
            TCupomFiscal c = novo();
            // The series is kept in two forms: as stored, for reading the invoice's items in
            // NFCeDevolvida, and converted in Chave1, for comparing with what the user types.
            c.SerieBanco = texto("SERIE");
            c.Chave1 = TFuncoes::ConverterSerieNF(c.SerieBanco, false);
            c.Chave2 = texto("NUMNF");
            c.Cliente = texto("CLIENTE");
            c.Data = data("DT_EMISSAO");
            c.Interno = texto("CODPEDIDO");
            c.CodCliente = texto("CODCLIENTE");
            c.TipoPedido = texto("TIPOPEDIDO");
            cupons_ << c;
        }
        break;
    }
    return int(cupons_.size());
}

// A row must pass every filter that is set; an empty text or an Id of 0 lets all rows through. The
// rows are copies, so changing a mark on them does not reach the list.
QList<TCupomFiscal> TImportaCupomFiscalBO::Visiveis() const
{
    QList<TCupomFiscal> linhas;
    for (const TCupomFiscal& c : cupons_) {
        if ((filtroId_ && c.Id != filtroId_) || (!filtro1_.isEmpty() && c.Chave1 != filtro1_)
            || (!filtro2_.isEmpty() && c.Chave2 != filtro2_))
            continue;
        linhas << c;
    }
    return linhas;
}

void TImportaCupomFiscalBO::RemoveFiltro()
{
    filtro1_.clear();
    filtro2_.clear();
    filtroId_ = 0;
}

// The pointer leads into cupons_ and lets the caller change the row in place; it holds until the
// list is loaded again.
TCupomFiscal* TImportaCupomFiscalBO::porId(int Id)
{
    for (TCupomFiscal& c : cupons_)
        if (c.Id == Id)
            return &c;
    return nullptr;
}

// Returns a copy of the first marked row. Marca and ValidaCupom clear all marks before setting
// one, so there is at most one to find.
std::optional<TCupomFiscal> TImportaCupomFiscalBO::Marcado() const
{
    for (const TCupomFiscal& c : cupons_)
        if (c.Marcador == QLatin1String("S"))
            return c;
    return std::nullopt;
}

// Reads the invoice's operation, not the coupon's. A missing operation counts as one that creates
// no receivable.
bool TImportaCupomFiscalBO::geraReceber()
{
    const auto operacao = TPedidoBO::get()->RetornaOperacao(codOperNota_);
    return operacao && operacao->GetGerarec().trimmed().toUpper() == QLatin1String("S");
}

// Caixa is also an output: it comes back trimmed and, for ECF, padded. A non-numeric code is
// cleared, while one without coupons in the period stays for the user to correct.
bool TImportaCupomFiscalBO::ValidaCaixa(QString& Caixa, const QString& Rotulo)
{
    if (Caixa.trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(tipo_ == TTipoCupomFiscal::ECF   ? QStringLiteral("Código do caixa não pode ficar em branco!")
                                    : tipo_ == TTipoCupomFiscal::SAT ? QStringLiteral("Código do serial não pode ficar em branco!")
                                                                     : QStringLiteral("O número de série não pode ficar em branco!"));
        return false;
    }
    Caixa = Caixa.trimmed();
    // The list's till codes are compared as text, so a typed "1" has to become "0001" to match.
    if (tipo_ == TTipoCupomFiscal::ECF)
        Caixa = FStrZero(Caixa, 4);
    if (!FEhInteiro(Caixa)) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Código de ") + Rotulo + QStringLiteral(" inválido!"));
        Caixa.clear();
        return false;
    }
    // The list keeps the series in its numeric form ("1" and "001" are "01").
    const QString chave = tipo_ == TTipoCupomFiscal::NFCe ? TFuncoes::ConverterSerieNF(Caixa, false) : Caixa;
    bool existe = false;
    for (const TCupomFiscal& c : cupons_)
        existe = existe || c.Chave1 == chave;
    if (!existe) {
        TMessageUtil::MostrarAlerta(
            tipo_ == TTipoCupomFiscal::ECF   ? QStringLiteral("Código do caixa não possui cupons para o período informado!")
            : tipo_ == TTipoCupomFiscal::SAT ? QStringLiteral("Código do serial não possui cupons para o período informado!")
                                             : QStringLiteral("O número de série não possui cupons para o período informado!"));
        return false;
    }
    // Drops an earlier coupon filter as well; left in place, it would be combined with the new
    // till and could hide all its rows.
    RemoveFiltro();
    filtro1_ = chave;
    return true;
}

bool TImportaCupomFiscalBO::ValidaCupom(const QString& Caixa, QString& Cupom, const QString& Rotulo,
                                        bool& FocarPrimeira)
{
    FocarPrimeira = false;
    // Clearing Cupom makes the blank test below end the call with false, and FocarPrimeira tells
    // the caller that the till was the missing field.
    if (Caixa.trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Favor digitar o código de ") + Rotulo + QStringLiteral("!"));
        Cupom.clear();
        FocarPrimeira = true;
    }
    if (Cupom.trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Código do cupom não informado!"));
        return false;
    }
    // Chave2 is compared as text, so the width has to match the list's: "123" becomes "00000123"
    // for an NFC-e and "000123" for the other types.
    Cupom = FStrZero(Cupom.trimmed(), tipo_ == TTipoCupomFiscal::NFCe ? 8 : 6);
    if (!FEhInteiro(Cupom)) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Código do cupom inválido!"));
        Cupom.clear();
        return false;
    }
    // Brings the till to the same form as ValidaCaixa does, because Chave1 holds that form.
    const QString caixa = Caixa.trimmed().isEmpty()                ? QString()
                          : tipo_ == TTipoCupomFiscal::NFCe ? TFuncoes::ConverterSerieNF(Caixa.trimmed(), false)
                          : tipo_ == TTipoCupomFiscal::ECF  ? FStrZero(Caixa.trimmed(), 4)
                                                            : Caixa.trimmed();
    TCupomFiscal* achado = nullptr;
    for (TCupomFiscal& c : cupons_)
        if (!achado && c.Chave2 == Cupom && (caixa.isEmpty() || c.Chave1 == caixa))
            achado = &c;
    if (!achado) {
        TMessageUtil::MostrarAlerta(tipo_ == TTipoCupomFiscal::ECF   ? QStringLiteral("Código do cupom não encontrado!")
                                    : tipo_ == TTipoCupomFiscal::SAT ? QStringLiteral("Código do SAT não encontrado!")
                                                                     : QStringLiteral("Código da NFC-e não encontrado!"));
        Cupom.clear();
        return false;
    }
    // Tested before the marks are touched, so a refusal here does not take the mark from another
    // row chosen earlier.
    if ((tipo_ == TTipoCupomFiscal::ECF && CupomDevolvido(*achado))
        || (tipo_ == TTipoCupomFiscal::NFCe && NFCeDevolvida(*achado, true))) {
        Cupom.clear();
        return false;
    }
    for (TCupomFiscal& c : cupons_)
        c.Marcador = QStringLiteral("N");
    achado->Marcador = QStringLiteral("S");
    // Replaces the till filter with the row's Id, which leaves just the chosen coupon visible.
    RemoveFiltro();
    filtroId_ = achado->Id;
    return true;
}

// Works as a toggle: marking a row returns its keys, and unmarking it returns nothing. An unknown
// Id, a refusal or a failed read also return nothing.
std::optional<TImportaCupomFiscalBO::TChaves> TImportaCupomFiscalBO::Marca(int Id)
{
    TCupomFiscal* linha = porId(Id);
    if (!linha)
        return std::nullopt;
    try {
        // Comes before the marks change, so a coupon refused for a settled receivable leaves the
        // earlier choice standing.
        if (tipo_ == TTipoCupomFiscal::NFCe && geraReceber() && ReceberLiquidado(*linha))
            return std::nullopt;
        // Has to be read before the loop below, which wipes this row's mark too.
        const bool marcar = linha->Marcador != QLatin1String("S");
        for (TCupomFiscal& c : cupons_)
            c.Marcador = QStringLiteral("N");
        if (!marcar)
            return std::nullopt;
        linha->Marcador = QStringLiteral("S");
        // The other marks are already cleared here, so a coupon refused as returned leaves no row
        // marked.
        if ((tipo_ == TTipoCupomFiscal::ECF && CupomDevolvido(*linha))
            || (tipo_ == TTipoCupomFiscal::NFCe && NFCeDevolvida(*linha, true))) {
            linha->Marcador = QStringLiteral("N");
            return std::nullopt;
        }
        return TChaves{linha->Chave1, linha->Chave2};
    } catch (const std::exception& e) {
        linha->Marcador = QStringLiteral("N");
        TMessageUtil::MostrarErro(QStringLiteral("Houve um problema ao consultar o pedido.") + MensagemDe(e));
        return std::nullopt;
    }
}

// Answers true, with a message, when the quantity on the first return order found for the coupon
// equals the quantity sold. It also takes the mark off the coupon.
bool TImportaCupomFiscalBO::CupomDevolvido(TCupomFiscal& Cupom)
{
    TPedidoidevolucaoDao devolucoes(conexao_);
    const std::optional<QString> devolucao = devolucoes.PrimeiroPedidoDoCupom(Cupom.Chave1, Cupom.Chave2);
    if (!devolucao)
        return false;
    const QString pedidoDevolucao = *devolucao;
    // Builds the order number from the till's last two digits and the coupon: "0001" and "000123"
    // join to "0001000123", and eight characters from position 2 give "01000123". Confirma builds
    // the same number from its own fields.
    const QString numero = (Cupom.Chave1 + Cupom.Chave2).mid(2, 8);
    const double vendido = TPedidoiDaoImpl(conexao_).QuantidadeDoPedido(numero);
    const double devolvido = devolucoes.QuantidadeDevolvida(pedidoDevolucao);
    if (qint64(vendido) != qint64(devolvido))
        return false;
    TMessageUtil::MostrarInformacao(
        QStringLiteral("O cupom não poderá ser importado pois já foi totalmente devolvido no pedido ") + pedidoDevolucao);
    Cupom.Marcador = QStringLiteral("N");
    return true;
}

// Adds up the returns of all orders that name the NFC-e, unlike CupomDevolvido, which looks at
// one. With Mensagem false it answers silently. A failed read raises instead of answering false,
// so it cannot pass for a coupon without returns.
bool TImportaCupomFiscalBO::NFCeDevolvida(const TCupomFiscal& Cupom, bool Mensagem)
{
    const QString filial = filialCupom();
    QStringList pedidos;
    double devolvida = 0;
    double vendida = 0;
    try {
        for (const auto& [pedido, quantidade] :
             TPedidoidevolucaoDao(conexao_).DevolucoesDaNFCe(filial, Cupom.Chave2, Cupom.Chave1)) {
            pedidos << pedido;
            // Rounds each quantity to three decimals, and the sum again below, because binary sums
            // drift: 0.1 + 0.2 is not exactly 0.3 and would fail the exact comparison.
            devolvida += FArredondaFormato(3, quantidade);
        }
        vendida = FArredondaFormato(3, TNfsaidiDao(conexao_).QuantidadeVendidaNFCe(
                                           filial, Cupom.Chave2,
                                           Cupom.SerieBanco.isEmpty() ? Cupom.Chave1 : Cupom.SerieBanco));
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Houve um problema ao consultar se a NFC-e foi devolvida.\r") + MensagemDe(e));
    }
    // The test for an empty list matters when the quantity sold reads as 0: otherwise 0 returned
    // would equal 0 sold and the coupon would be refused.
    if (pedidos.isEmpty() || FArredondaFormato(3, devolvida) != vendida)
        return false;
    if (Mensagem) {
        TMessageUtil::MostrarInformacao(
            QStringLiteral("A NFC-e selecionada não poderá ser importada, pois todos os itens já foram devolvidos")
            + (pedidos.size() == 1 ? QStringLiteral(" no pedido ") : QStringLiteral(" nos pedidos "))
            + juntaPedidos(pedidos) + QStringLiteral("."));
    }
    return true;
}

// The receivable's document number is order type, series and number joined: "56", "01" and
// "00000123" give "560100000123". No situation found means nothing is settled; "2" is reported as
// settled and any other value as partly settled, and both refuse the coupon.
bool TImportaCupomFiscalBO::ReceberLiquidado(const TCupomFiscal& Cupom)
{
    const std::optional<QString> situacao = TDocurecDao(conexao_).SituacaoLiquidada(
        filialCupom(), Cupom.CodCliente, Cupom.TipoPedido + Cupom.Chave1 + Cupom.Chave2);
    if (!situacao)
        return false;
    const QString fim = QStringLiteral("\rSelecione um tipo de operação que não gere receber.");
    TMessageUtil::MostrarAlerta(
        (*situacao == QLatin1String("2")
             ? QStringLiteral("O contas a receber do documento selecionado encontra-se liquidado.")
             : QStringLiteral("O contas a receber do documento selecionado encontra-se parcialmente liquidado."))
        + fim);
    return true;
}

// Runs the checks from the typed codes to the reservation and stops at the first that refuses,
// after its message. Caixa and Cupom come back in padded form, or cleared when invalid.
std::optional<QString> TImportaCupomFiscalBO::Confirma(QString& Caixa, QString& Cupom, const QString& Rotulo,
                                                       int Atual)
{
    if (tipo_ == TTipoCupomFiscal::NFCe && geraReceber()) {
        // Atual is the Id of a row, which need not be the coupon typed; an Id not in the list
        // skips this test.
        const TCupomFiscal* atual = porId(Atual);
        if (atual && ReceberLiquidado(*atual))
            return std::nullopt;
    }
    const auto operacao = TPedidoBO::get()->RetornaOperacao(codOperNota_);
    bool focar = false;
    // The order matters: ValidaCaixa normalises Caixa before ValidaCupom uses it, and a refusal
    // there keeps the second check from adding its own message. ValidaCupom then marks the row
    // that Marcado reads next.
    if (!ValidaCaixa(Caixa, Rotulo) || !ValidaCupom(Caixa, Cupom, Rotulo, focar))
        return std::nullopt;
    const std::optional<TCupomFiscal> linha = Marcado();
    if (!linha)
        return std::nullopt;
    const QString filial = filialCupom();
    // A CF-e SAT is exempt from the CFOP rule. For the other two types a missing operation fails
    // here as well.
    if (tipo_ != TTipoCupomFiscal::SAT && !temCfopCupom(operacao.get())) {
        TMessageUtil::MostrarAlerta(tipo_ == TTipoCupomFiscal::ECF
                                        ? QStringLiteral("Para gerar nota fiscal de cupom fiscal o tipo de operação "
                                                         "deve possuir o CFOP 5929 ou 6929.")
                                        : QStringLiteral("Para gerar nota fiscal de NFC-e o tipo de operação deve "
                                                         "possuir o CFOP 5929 ou 6929."));
        return std::nullopt;
    }
    // An ECF coupon's order number comes from till and coupon: "0001" and "000123" give
    // "01000123". The other types carry theirs in Interno since the load.
    const QString numero = tipo_ == TTipoCupomFiscal::ECF ? Caixa.mid(2, 2) + Cupom : linha->Interno;
    const auto pedido = TPedidoBO::get()->RetornaPedido(filial, QStringLiteral("56"), numero, {}, 0);
    // Only a SAT coupon can get here without an operation, as the CFOP check has stopped the
    // others; the financial comparison is then skipped.
    if (operacao) {
        QString mensagem;
        TFormaPagamentoBO::getInstancia(conexao_, filial)->ValidarImportacaoFinanceiro(*operacao, pedido.get(), mensagem);
        // An empty text means that the two operations agree.
        if (!mensagem.isEmpty()) {
            // The validator's own text is shown for ECF alone: whole when it mentions CARTEIRA,
            // otherwise set inside a sentence. The other types get a fixed message.
            if (tipo_ != TTipoCupomFiscal::ECF) {
                TMessageUtil::MostrarAlerta(QStringLiteral("Os tipos de operação do pedido importado e da nota fiscal "
                                                           "possuem configurações para geração do financeiro "
                                                           "divergentes. O pedido não poderá ser importado."));
            } else if (mensagem.toUpper().contains(QLatin1String("CARTEIRA"))) {
                TMessageUtil::MostrarAlerta(mensagem);
            } else {
                TMessageUtil::MostrarAlerta(QStringLiteral("Os tipos de operação do pedido importado e da nota fiscal "
                                                           "possuem configurações para geração do financeiro "
                                                           "divergentes:\r\nO ")
                                            + mensagem + QStringLiteral(".\r\n")
                                            + QStringLiteral(" O documento não poderá ser importado."));
            }
            return std::nullopt;
        }
    }
    // The key's form tells the caller the type: "0001|000123" for ECF, and "SAT" or "NFCE"
    // followed by Interno for the others.
    QString chave;
    switch (tipo_) {
    case TTipoCupomFiscal::ECF:
        chave = Caixa + QLatin1Char('|') + Cupom;
        break;
    case TTipoCupomFiscal::SAT:
        Cupom = FStrZero(Cupom, 6);
        chave = QStringLiteral("SAT") + linha->Interno;
        break;
    case TTipoCupomFiscal::NFCe:
        Cupom = FStrZero(Cupom, 8);
        chave = QStringLiteral("NFCE") + linha->Interno;
        break;
    }
    if (TTrocaBO::get()->ExisteTrocaDocumento(QStringLiteral("56"), numero, filial)) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral("Já existem trocas geradas para esse pedido.\rO pedido não poderá ser importado."));
        return std::nullopt;
    }
    if (tipo_ == TTipoCupomFiscal::NFCe && NFCeDevolvida(*linha, true))
        return std::nullopt;
    // If no order was found there is nothing to reserve, and the key is returned all the same.
    if (pedido) {
        const QString usuario = usuarioCupom();
        const QString outro = QStringLiteral("O documento selecionado já foi importado por outro usuário.\rO "
                                             "documento não poderá ser importado.");
        TNFVariosPedidosBO* selecao = TNFVariosPedidosBO::getInstancia();
        // A station that took it between the check and the registration
        // makes the registration answer false.
        if (selecao->PedidoSelecionadoOutroUsuario(usuario, filial, QStringLiteral("56"), numero)
            || !selecao->RegistraPedidoSelecionado(usuario, filial, QStringLiteral("56"), numero)) {
            TMessageUtil::MostrarAlerta(outro);
            return std::nullopt;
        }
    }
    return chave;
}
