// The origin invoice that complements, returns and some adjustment invoices
// refer to ("Nº Nota Original" and "Série NF Orig."), and the small look-ups
// of the form that go with it.
#include "invoicing/issuing/checks/checagens_fatura.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/message_util.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_texto.h"
#include "core/validacoes/validacoes.h"
#include "invoicing/documents/notas_mesmo_num_bo.h"
#include "invoicing/entryform/engine/documento_entrada.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/setup/preparacao_fatura.h"
#include "invoicing/issuing/transport/transporte_fatura.h"
#include "invoicing/issuing/base/visao_fatura.h"
#include "model/fiscal/complementos/complnfce_dao.h"
#include "model/fiscal/complementos/complnfe_dao.h"
#include "model/fiscal/notas/entrada/nfentrc_dao.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/fiscal/notas/nfsaidi_dao.h"
#include "model/fiscal/pdv/cfesat_dao.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/produto/cadastro/complementos/compprod_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paranfe.h"
#include "params/parametros_bo.h"
#include "refdata/fiscal/info_importacao_nfe.h"

#include <QDateTime>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace notaOrigemDetalhe {

// Compared with UltimaTecla() to tell that an edit was left with Enter.
constexpr int kTeclaEnter = 13;

// The focus moves only to a control that is both enabled and visible, otherwise it stays where it
// is. Controle lets a refusal point at another edit than the number.
void focaNumeroOrigem(IVisaoFatura& v, const QString& Controle = u"NotaComplemento"_s)
{
    if (v.Habilitado(Controle) && v.Visivel(Controle))
        v.Focar(Controle);
}

// A refusal that empties the number typed.
bool recusaLimpando(IVisaoFatura& v, const QString& Mensagem)
{
    // The message comes first, so the number typed is still on the form while the user reads the
    // warning; it is emptied and focused afterwards. Always answers false, so a caller can return
    // the result directly.
    TMessageUtil::MostrarAlerta(Mensagem);
    v.DefinirTexto(u"NotaComplemento"_s, {});
    focaNumeroOrigem(v);
    return false;
}

}  // namespace notaOrigemDetalhe

using namespace notaOrigemDetalhe;

// Both marks are needed, operation type "D" and the rice anticipation flag "S". Without an
// operation loaded the answer is false and the reference is handled as an ordinary exit invoice.
bool TChecagensFatura::FAntecipacaoIcmsArroz() const
{
    const TCdoperc* op = m_.Entrada().CdOperc();
    return op && op->GetTpoperacao() == u"D"_s && op->GetAntecipaicmsarroz() == u"S"_s;
}

// Leaving by any other key or by the mouse checks nothing here. With Validar false an ordinary
// number is only padded, while a rice anticipation already resolves its entry invoice. The answer
// is dropped because a refusal has shown its message and set the focus itself.
void TChecagensFatura::NotaComplementoExit()
{
    if (m_.Preparacao().UltimaTecla() == kTeclaEnter)
        FValidaNotaOrigem(false);
}

void TChecagensFatura::edSerieNfOrigemExit()
{
    // The series is padded however the edit was left; only the check after it depends on Enter.
    PFormataSerieOrigem();
    if (m_.Preparacao().UltimaTecla() == kTeclaEnter)
        FValidaNotaOrigem(false);
}

void TChecagensFatura::NotaComplementoChange() { notaEntradaResolvida_ = false; }

// A series with at least one digit is padded, so "1" becomes "01"; one without digits, such as
// "U", or an empty edit stays as typed.
void TChecagensFatura::PFormataSerieOrigem()
{
    IVisaoFatura& v = m_.Visao();
    const QString serie = v.Texto(u"edSerieNfOrigem"_s);
    if (!FSomenteNumeros(serie).isEmpty())
        v.DefinirTexto(u"edSerieNfOrigem"_s, FStrZero(serie, 2));
}

// Runs in stages: the empty number, the rice anticipation (which always ends here), the padding,
// and then, only with Validar, the checks against the database. Later stages read the edits again,
// because padding and the series question rewrite them.
bool TChecagensFatura::FValidaNotaOrigem(bool Validar)
{
    IVisaoFatura& v = m_.Visao();
    const bool arroz = FAntecipacaoIcmsArroz();
    // An empty reference is accepted for everything but the rice anticipation, even with Validar,
    // so none of the checks below runs for it.
    if (v.Texto(u"NotaComplemento"_s).trimmed().isEmpty()) {
        if (!arroz)
            return true;
        TMessageUtil::MostrarAlerta(u"Número de nota fiscal de entrada original não pode ficar vazio."_s);
        v.Focar(u"NotaComplemento"_s);
        return false;
    }
    if (!arroz) {
        // Stored numbers are looked up with their leading zeros: "123" becomes "00000123".
        v.DefinirTexto(u"NotaComplemento"_s, FStrZero(v.Texto(u"NotaComplemento"_s), 8));
    } else {
        notaEntradaFornecedor_ = FFornecedorCliente(m_.Entrada().Campos().CodCliente);
        // The selection is repeated only while the entry invoice is unresolved, that is after a
        // change of either edit or a failed attempt. Otherwise the number kept from the earlier
        // selection serves again.
        if (!notaEntradaResolvida_)
            TNotasMesmoNumBO(m_.Conexao())
                .PSelecionaNota(v.Texto(u"NotaComplemento"_s), TMotorFatura::Filial(), notaEntradaNumero_,
                                notaEntradaFornecedor_);
        // The edit ends up showing the supplier's number, not the internal one used for the
        // search. An empty result means that no such entry exists, which the test below relies on.
        v.DefinirTexto(u"NotaComplemento"_s, FNotaEntradaOriginal(notaEntradaNumero_, notaEntradaFornecedor_));
        if (!v.Texto(u"NotaComplemento"_s).isEmpty()) {
            // Set after the text is written, because NotaComplementoChange clears this flag; the
            // opposite order could lose it to the write itself.
            notaEntradaResolvida_ = true;
            return true;
        }
        TMessageUtil::MostrarAlerta(u"Informe um número de nota fiscal de entrada original válido."_s);
        v.Focar(u"NotaComplemento"_s);
        notaEntradaResolvida_ = false;
        return false;
    }
    if (!Validar)
        return true;

    if (v.Texto(u"edSerieNfOrigem"_s).trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Série de nota fiscal de origem não pode ficar vazio."_s);
        v.Focar(u"edSerieNfOrigem"_s);
        return false;
    }
    PFormataSerieOrigem();

    const TCdoperc* op = m_.Entrada().CdOperc();
    // This adjustment leaves before the look-ups of the origin invoice. The credit balance check
    // runs only with the third choice of cmbSaldoCredor (index 2); another choice is accepted at
    // once.
    if (op && op->GetTpoperacao() == u"C"_s && op->GetNfajusteicmsst() == 3)
        return v.Indice(u"cmbSaldoCredor"_s) != 2 || m_.Transporte().FConfereNotaSaldoCredor();

    const QString filial = TMotorFatura::Filial();
    const QString numero = v.Texto(u"NotaComplemento"_s);
    {
        QString cliente, cancelado;
        // A failed read and an invoice without a customer are refused alike. The number stays in
        // the edit here, unlike in the refusals through recusaLimpando.
        if (!TNfsaidcDao(m_.Conexao())
                 .LeClienteECancelamento(filial, numero, v.Texto(u"edSerieNfOrigem"_s), cliente, cancelado)
            || cliente.isEmpty()) {
            TMessageUtil::MostrarAlerta(u"Número da nota fiscal original não cadastrada no sistema."_s);
            v.Focar(u"NotaComplemento"_s);
            return false;
        }
        if (cancelado == u"S"_s)
            return recusaLimpando(v, u"A nota fiscal já foi cancelada."_s);
    }

    // The series the invoice was stored with, asked when it differs.
    {
        TNfsaidiDao itens(m_.Conexao());
        // The typed series is tried first, and only when it finds nothing is the number searched
        // under whatever series it has.
        std::optional<QString> guardada = itens.SerieDosItens(filial, numero, v.Texto(u"edSerieNfOrigem"_s));
        if (!guardada)
            guardada = itens.SerieDosItens(filial, numero, std::nullopt);
        const QString serie = guardada.value_or(QString());
        // The comparison is exact, spaces included, though the question shows the series trimmed.
        // Accepting writes the stored text untouched, so the reads below match it; declining keeps
        // the typed series.
        if (serie != v.Texto(u"edSerieNfOrigem"_s)
            && TMessageUtil::Confirmar(u"A Nota Fiscal \""_s + numero + u"\" está no sistema com a série \""_s
                                       + serie.trimmed() + u"\". Deseja alterar a série?"_s))
            v.DefinirTexto(u"edSerieNfOrigem"_s, serie);
    }

    // Read again because the answer above may have replaced it. From here on this series
    // identifies the invoice.
    const QString serie = v.Texto(u"edSerieNfOrigem"_s);
    QString pedidoOrigem;
    {
        const std::optional<QString> pedido = TNfsaidiDao(m_.Conexao()).PedidoDosItens(filial, numero, serie);
        if (!pedido) {
            TMessageUtil::MostrarAlerta(u"Nota Fiscal não possui itens . Verifique se a nota fiscal original informada "
                                        "não é uma nota complementar."_s);
            focaNumeroOrigem(v, u"ValorIpi"_s);
            return false;
        }
        pedidoOrigem = *pedido;
    }

    // A COMPLNFE row without its key is not looked up again among the
    // NFC-e: only a missing row is.
    QVariant acesso = TComplnfeDao(m_.Conexao()).ChaveAcessoNota(filial, numero, serie);
    if (acesso.isNull())
        acesso = TComplnfceDao(m_.Conexao()).ChaveAcessoCupom(filial, numero, serie);
    // A null value converts to an empty text, so a missing row and a row with a blank key end in
    // the same refusal.
    if (acesso.toString().trimmed().isEmpty())
        return recusaLimpando(v, u"A nota fiscal informada não é uma nota eletrônica."_s);

    // FCfopDivergente reads number and series from the edits, so it has to run after both have
    // their final form.
    if (FCfopDivergente())
        return recusaLimpando(v, u"O CFOP da nota em emissão possui operação divergente do CFOP da nota "
                                 "referenciada.\rIsto gera rejeição por parte da Sefaz. Favor verificar o CFOP das "
                                 "notas."_s);

    // Only an import complement gets here with more to do. The origin order found through the
    // invoice's items, not the order being billed, supplies the import data.
    if (op && op->GetTpoperacao() == u"D"_s && op->GetNotaComplementoImportacao() == 1) {
        const QString cliente = m_.Entrada().Campos().CodCliente;
        std::shared_ptr<TInfoImportacaoNFE> importacao(
            TInfoImportacaoNFE::CreateChavesPedido(cliente, pedidoOrigem, TMotorFatura::TipoPedidoNota, filial));
        // The document may not exist yet; the data is then only loaded on the form. When it does,
        // it shares ownership of the same object.
        if (TVendaNF* venda = m_.Documento())
            venda->SetInfoImportacaoNFE(importacao);
        m_.Transporte().PCarregaImportacao(filial, pedidoOrigem, importacao->CodExportador,
                                           TMotorFatura::TipoPedidoNota);
        // The values are copied after the import has been loaded by the call above.
        m_.Transporte().PCopiaValoresImportacao();
    }
    return true;
}

// The first digit of a CFOP gives its direction and scope, so 5102 against 5405 agrees while 5102
// against 6102 diverges. An origin invoice without an operation code cannot be compared and counts
// as not divergent.
bool TChecagensFatura::FCfopDivergente()
{
    IVisaoFatura& v = m_.Visao();
    const QVariant nop = TNfsaidcDao(m_.Conexao())
                             .NopDaNota(TMotorFatura::Filial(), v.Texto(u"NotaComplemento"_s),
                                        v.Texto(u"edSerieNfOrigem"_s));
    if (nop.isNull())
        return false;
    return nop.toString().left(1) != m_.Entrada().Campos().CFOPCabec.left(1);
}

QString TChecagensFatura::FNotaEntradaOriginal(const QString& NumeroNF, const QString& CodFornec)
{
    QString original;
    QDateTime emissao;
    // When nothing is found the method returns before touching the kept number and date, so they
    // still hold the values of the previous entry.
    if (!TNfentrcDao(m_.Conexao()).LeNumeroOriginal(NumeroNF, CodFornec, TMotorFatura::Filial(), original, emissao))
        return {};
    notaEntradaNumeroOriginal_ = original;
    notaEntradaEmissao_ = formatoBR::data(emissao.date());
    return notaEntradaNumeroOriginal_.isEmpty() ? NumeroNF : notaEntradaNumeroOriginal_;
}

QString TChecagensFatura::FFornecedorCliente(const QString& CodCliente)
{
    // A customer without a linked supplier gives an empty code.
    return TClienteDao(m_.Conexao()).FornecedorDoCliente(CodCliente).toString();
}

bool TChecagensFatura::FPedidoImportadoCupomSAT()
{
    const TPedidoc* cab = m_.Entrada().PedidoC();
    // The coupon table is queried only for an order imported from another one of type "56"; any
    // other order is answered without a read.
    if (!cab || cab->GetCodpedidoimportado().isEmpty() || cab->GetTipopedidoimportado() != u"56"_s)
        return false;
    try {
        return TCfesatcDao(m_.Conexao()).ExisteCupomInterno(cab->GetCodpedidoimportado(), TMotorFatura::Filial());
    } catch (const std::exception& e) {
        // The cause is kept behind a readable first line, and the failure still goes up: it is not
        // turned into a "no".
        throw std::runtime_error((u"Não foi possível localizar as configurações do SAT.\r"_s
                                  + QString::fromUtf8(e.what()))
                                     .toStdString());
    }
}

double TChecagensFatura::FPrecoCustoProduto(const QString& CodProd, const QString& CodEmpresa)
{
    try {
        return TCompprodDaoImpl(m_.Conexao()).PrecoCustoDaFilial(CodProd, CodEmpresa);
    } catch (const std::exception&) {
        return 0;
    }
}

bool TChecagensFatura::FOperacaoDevolucaoVenda(const QString& CodOper)
{
    try {
        const auto op = TCdopercDaoImpl(m_.Conexao()).BuscaPorCodigo(CodOper);
        // An unknown code and a failed read both answer false, so a caller cannot tell them from
        // an operation of another type.
        return op && op->GetTpoperacao() == u"A"_s;
    } catch (const std::exception&) {
        return false;
    }
}

bool TChecagensFatura::FAmbienteProducaoNFe()
{
    const auto paranfe = m_.Parametros()->RetornaParanfe(TMotorFatura::Filial());
    // A branch without NF-e parameters counts as not being in production.
    return paranfe && paranfe->GetTipoambiente() == u"1"_s;
}
