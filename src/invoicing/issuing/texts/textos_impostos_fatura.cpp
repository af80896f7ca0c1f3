// The tax lines of the billed invoice: what the computed document calls for
// (relief, ST for non-contributors, freight ICMS, retentions, coupons,
// credit, desonerated ICMS, IPI of returns, delivery place). Each kind of
// line replaces the one an earlier run left, so the step may run again.

#include "core/db/sql_connection.h"
#include "core/funcoes/funcoes.h"
#include "core/texto/formato_br.h"
#include "core/texto/rotinas_numero.h"
#include "invoicing/entryform/engine/documento_entrada.h"
#include "invoicing/issuing/setup/preparacao_fatura.h"
#include "invoicing/issuing/texts/memo_fatura.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/texts/textos_fatura.h"
#include "invoicing/issuing/base/visao_fatura.h"
#include "model/fiscal/emissao/emissor_nf_bo.h"
#include "model/fiscal/pdv/nfe_cupom.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/parceiros/clientes/compclie.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paranfe.h"
#include "params/gerais/paradivemp.h"
#include "params/parametros_bo.h"
#include "refdata/localidades/cidades.h"
#include "refdata/localidades/cidades_dao.h"
#include "refdata/localidades/estados.h"
#include "refdata/localidades/estados_dao.h"
#include "refdata/filiais/filiais.h"

#include <QRegularExpression>

namespace textosImpostos {

// The masks passed in are plain ASCII, so reading them as Latin-1 changes none of their
// characters.
QString valor(const char* Mascara, double V) { return formatarMascara(QString::fromLatin1(Mascara), V); }

// The comparison is exact and minds the case; an empty value matches none of the codes passed in
// below.
bool umDe(const QString& Valor, std::initializer_list<const char*> Opcoes)
{
    for (const char* o : Opcoes)
        if (Valor == QLatin1String(o))
            return true;
    return false;
}

}  // namespace textosImpostos

using namespace textosImpostos;

// Reads totals the calculation has already stored on the document, so it must run after it. The
// steps write to two memos in the order of the blocks, and the clean-up of step 16 has to stay
// last, because it rewrites the whole additional data text, lines of the earlier steps included.
void TTextosFatura::PComplementaTextosImpostos()
{
    // The document stays with the engine; this is a borrowed pointer. Without a computed document
    // the method leaves before either memo is opened.
    TVendaNF* venda = m_.Documento();
    if (!venda)
        return;
    IVisaoFatura& v = m_.Visao();
    // Most lines go to this memo, whose accents step 16 replaces. A search text used here to find
    // an earlier line should therefore have no accented letters, or it would no longer match on
    // the next run.
    TMemoFatura dados(v, QStringLiteral("DadosAdic"));
    // Takes the IRRF, INSS and ISS deduction lines. Step 16 does not touch this memo, which is why
    // a search text with accents, such as the one of step 9, still finds its line here.
    TMemoFatura obs(v, QStringLiteral("Observacao"));
    const QString filial = TMotorFatura::Filial();
    TParametrosBO* par = TParametrosBO::getInstancia(m_.Conexao());
    const TPedidoc* cab = venda->vCabecalho.get();
    const TCliente* cliente = cab ? cab->GetCliente().get() : nullptr;
    const TCdoperc* operacao = m_.Entrada().CdOperc();
    // The order's own operation, or the entry's when there is no header or the header carries
    // none. Steps 11, 14 and 15 go by this one; steps 2, 5 and 7 go by the entry's.
    const TCdoperc* operacaoPedido = cab && cab->GetCdoperc() ? cab->GetCdoperc().get() : operacao;

    // 1: the reduced-base relief.
    if (vizinhos_.FICMSBaseReduzida && vizinhos_.FICMSBaseReduzida() && venda->GetTotalICMSReduzido() > 0) {
        // The same text finds the old line and writes the new one, so the two cannot drift apart.
        const QString marca = QStringLiteral(
            "ICMS com reducao base de calculo nos termos do item 08/C anexo IV do RICMS/MG2002 desc. ref");
        dados.RemoveContendo(marca);
        // Only the fixed start is searched for, since the amount after it may differ from one run
        // to the next.
        dados.RemoveContendo(QStringLiteral("ICMS dispensado: R$"));
        dados.Adiciona(marca);
        dados.Adiciona(QStringLiteral("ICMS dispensado: R$ ") + valor("0.00", venda->GetTotalICMSReduzido()));
    }

    // 2: ST for sales to non-contributors.
    if (par->RetornaParaDivEmp(filial, QStringLiteral("GERARICMSSTNAOCONTRIBUINTE"))->GetCampoInteger() == 1
        && operacao && operacao->GetGeraIcmsStNaoContribuinte() == 1 && cliente && cliente->GetContribuinteICMS() == 0
        && venda->GetTotalICMSST() > 0)
        dados.Adiciona(QStringLiteral("Valor total ICMS ST conforme legislação para vendas internas a não "
                                      "contribuintes: R$ ")
                       + valor("0.00", venda->GetTotalICMSST()));

    // 3: the products' tax messages.
    PCarregaMensagemTrib();

    // 4: the ICMS of an autonomous carrier's freight.
    if (venda->GetTotalFreteAutonomo() > 0) {
        // The line shows the two factors and not their product: a base of 500 at a rate of 12
        // appears as 500 x 12%, not as 60. The old line goes first, so it is gone even when the
        // state is not found below.
        dados.RemoveContendo(QStringLiteral("ICMS frete "));
        // The rate is that of the customer's state, so both the customer and a state record are
        // needed for the line.
        if (cliente)
            if (const auto estado = TEstadosDao(m_.Conexao()).Busca(cliente->GetEstado()))
                dados.Adiciona(QStringLiteral("ICMS frete ") + valor("#######0.00", venda->GetTotalBaseFreteAutonomo())
                               + QStringLiteral(" x ") + QString::number(estado->GetAliqicm()) + QLatin1Char('%'));
    }

    // 5: the rice anticipation.
    if (v.Texto(QStringLiteral("CheckImprimir")) == QLatin1String("S") && operacao
        && operacao->GetAntecipaicmsarroz() == QLatin1String("S"))
        dados.Adiciona(QStringLiteral("Nota Fiscal emitida nos termos do art. 4º do Anexo XVI do RICMS, referente a NF ")
                       + (vizinhos_.FNotaEntradaNumeroOriginal ? vizinhos_.FNotaEntradaNumeroOriginal() : QString())
                       + QStringLiteral(" e data de entrada ")
                       + (vizinhos_.FNotaEntradaEmissao ? vizinhos_.FNotaEntradaEmissao() : QString()) + QLatin1Char('.'));

    // 6-8: IRRF, PIS/COFINS/CSLL and INSS withheld.
    if (venda->GetTotalIRRF() > 0) {
        // The search stops before the amount, so a line with an earlier figure is found as well.
        obs.RemoveContendo(QStringLiteral("Valor do IRRF: R$"));
        obs.Adiciona(QStringLiteral("Valor do IRRF: R$ ") + valor("##0.00", venda->GetTotalIRRF()));
    }
    // A missing operation counts as one that does generate PIS/COFINS. When the operation is
    // marked 1, the block is skipped whole, removal included.
    if ((!operacao || operacao->GetNaogerapiscofins() != 1) && venda->GetTotalRetencaoPisCofins() > 0) {
        // The trimmed prefix still matches a line that lost the blank after R$. Its colon keeps it
        // apart from the "retido R$" lines of the other kinds, which must stay.
        dados.RemoveComecando(FPrefixoRetido(TLinhaRetido::PisCofinsCsllNota).trimmed());
        // The old line is already removed at this point, so without NF-e or NFS-e in use the text
        // ends up with no line of this kind.
        if (m_.FUsaNFe() || m_.FUsaNFSe())
            dados.Adiciona(FLinhaRetido(TLinhaRetido::PisCofinsCsllNota, venda->GetTotalRetencaoPisCofins()));
    }
    if (venda->GetTotalINSS() > 0) {
        obs.RemoveContendo(QStringLiteral("Valor do INSS: R$"));
        obs.Adiciona(QStringLiteral("Valor do INSS: R$ ") + valor("##0.00", venda->GetTotalINSS()));
    }

    // 9: the ISS base deduction.
    if (venda->VlrDeducaoBaseIss > 0) {
        // These words open both wordings below, so a line that named a remittance invoice is also
        // replaced by one that does not, and the other way round.
        obs.RemoveContendo(QStringLiteral("Dedução de base ISS"));
        if (!venda->NumNotaRemessaProduto.isEmpty())
            obs.Adiciona(QStringLiteral("Dedução de base ISS referente a nota fiscal nº") + venda->NumNotaRemessaProduto
                         + QLatin1Char('/') + venda->SerieNfRemessaProduto + QStringLiteral(" com valor de R$ ")
                         + valor("##0.00", venda->VlrDeducaoBaseIss));
        else
            obs.Adiciona(QStringLiteral("Dedução de base ISS com valor de R$ ") + valor("##0.00", venda->VlrDeducaoBaseIss));
    }

    // 10: the referenced fiscal coupons.
    if (m_.Preparacao().FCuponsNFe() && m_.Preparacao().FCuponsNFe()->Count() > 0) {
        // The coupon list is kept on the document as well as in the memo, and both come from the
        // same joined string: codes 101 and 102 give "101,102" in both places.
        const QString marca = QStringLiteral("NF-e referente ao(s) cupom(ns) fiscal(is): ");
        venda->NumerosCupons.clear();
        dados.RemoveContendo(marca);
        QStringList numeros;
        for (int i = 0; i < m_.Preparacao().FCuponsNFe()->Count(); ++i)
            numeros << m_.Preparacao().FCuponsNFe()->Get(i)->GetCodpedido();
        venda->NumerosCupons = numeros.join(QLatin1Char(','));
        dados.Adiciona(marca + venda->NumerosCupons);
    }

    // 11: the printers of the coupons.
    if (operacaoPedido
        && (TFuncoes::ContemTexto(QStringLiteral("5929"), operacaoPedido->GetNop())
            || TFuncoes::ContemTexto(QStringLiteral("6929"), operacaoPedido->GetNop())
            || TFuncoes::ContemTexto(QStringLiteral("5929"), operacaoPedido->GetNop2())
            || TFuncoes::ContemTexto(QStringLiteral("6929"), operacaoPedido->GetNop2()))) {
        // The issuer wants a list of shared pointers, but the document belongs to the engine. The
        // empty deleter lets the list go out of scope without freeing it; an ordinary shared
        // pointer here would delete the document while it is still in use.
        TColVendaNF lista;
        lista.Adiciona(std::shared_ptr<TVendaNF>(venda, [](TVendaNF*) {}));
        QString impressoras;
        TEmissorNFBO::getInstancia(m_.Conexao(), filial, nullptr)->RetornaDadosImpressorasFiscais(lista, impressoras);
        dados.AcrescentaAoTexto(impressoras);
    }

    // 12: the credit used as payment.
    if (const double credito = vizinhos_.ValorCreditoUtilizado ? vizinhos_.ValorCreditoUtilizado() : 0; credito > 0)
        dados.Adiciona(QStringLiteral(" Foi utilizado R$ ") + valor("###,###,##0.00", credito)
                       + QStringLiteral(" de crédito como forma de pagamento."));

    // 13: the desonerated ICMS.
    if (const double deson = formatoBR::lerNumero(v.Texto(QStringLiteral("VlrIcmsDeson"))).value_or(0); deson > 0) {
        // The phrase stands near the end of the new line, so the search has to look inside lines
        // and not at their start. The amount comes from the screen field, where a text that is not
        // a number counts as 0 and skips the block.
        dados.RemoveContendo(QStringLiteral("ICMS desonerado"));
        dados.Adiciona(QStringLiteral(" Redução de base de cálculo nos termos do anexo IV, item V do RICMS.Desconto "
                                      "referente ICMS desonerado: R$ ")
                       + valor("###,###,##0.00", deson) + QStringLiteral(". "));
    }

    // 14: the IPI of a purchase return.
    if (operacaoPedido && operacaoPedido->GetDevcmp() == QLatin1String("S")
        && (venda->GetTotalIPI() > 0 || venda->GetTotalIPIDevolucao() > 0)) {
        // Whether IPI is used is asked of the order's branch, while the parameter below is read
        // for the logged branch. With no header or no branch on it, IPI counts as not used.
        const TFiliais* filialPedido = cab ? cab->GetFilial().get() : nullptr;
        const bool usaIpi = filialPedido && filialPedido->GetUsaripi() == QLatin1String("S");
        const bool informa =
            par->RetornaParaDivEmp(filial, QStringLiteral("INFORMAIPIOUTRASDESPEDASDECRETO7212_2010"))->GetCampoInteger()
            == 1;
        // The total shown depends on both switches: only when the branch uses IPI and the
        // parameter is 1 does the line carry the return's IPI as other expenses. In the other
        // three combinations it carries the plain IPI total.
        if (!usaIpi || !informa)
            dados.Adiciona(QStringLiteral("Valor IPI Devolução: R$ ") + valor("###,###,##0.00", venda->GetTotalIPI())
                           + QStringLiteral(". "));
        else
            dados.Adiciona(QStringLiteral("Valor do IPI somado ao Total do documento fiscal em outras despesas R$ ")
                           + valor("###,###,##0.00", venda->GetTotalIPIDevolucao()) + QLatin1Char('.'));
    }

    // 15: the delivery place.
    const auto paranfe = par->RetornaParanfe(filial);
    if (cab && paranfe && paranfe->GetImprime_Endereco_Entrega() == 1 && operacaoPedido
        && (umDe(operacaoPedido->GetTpoperacao(), {"2", "3", "4"}) || operacaoPedido->GetFaturamentoEntregaFutura() == 2)) {
        // Owns the record read below, while comp merely points at it or at the one the customer
        // already holds. It is declared outside the inner block so that comp stays valid for the
        // comparison.
        std::unique_ptr<TCompclie> lido;
        const TCompclie* comp = cliente ? cliente->GetCompclie() : nullptr;
        // The database is asked only when the customer came without this record.
        if (!comp && cliente) {
            lido = TCompclieDao(m_.Conexao()).RetornaCompclie(cliente->GetCodcliente());
            comp = lido.get();
        }
        // All seven fields must match to the letter, with no trimming, so a different house number
        // alone makes the places differ. Without a record to compare with, the place counts as
        // different and is printed.
        const bool igual = comp && cab->GetEndereco_Local_Entrega() == comp->GetEndereconfe()
                           && cab->GetCep_Local_Entrega() == comp->GetCepnfe()
                           && cab->GetEstado_Local_Entrega() == comp->GetEstadonfe()
                           && cab->GetCodCidade_Local_Entrega() == comp->GetCodcidadenfe()
                           && cab->GetBairro_Local_Entrega() == comp->GetBairronfe()
                           && cab->GetNumero_Local_Entrega() == comp->GetNumeronfe()
                           && cab->GetComplemento_Local_Entrega() == comp->GetComplementonfe();
        // A blank street stops the line, whatever the other delivery fields hold.
        if (!igual && !cab->GetEndereco_Local_Entrega().trimmed().isEmpty()) {
            dados.RemoveContendo(QStringLiteral("Local de Entrega: "));
            QStringList partes;
            // Blank parts are left out so that no empty commas appear: "Rua A", "10", a blank
            // complement and "Centro" become "Rua A, 10, Centro".
            for (const QString& p : {cab->GetEndereco_Local_Entrega(), cab->GetNumero_Local_Entrega(),
                                     cab->GetComplemento_Local_Entrega(), cab->GetBairro_Local_Entrega()})
                if (!p.trimmed().isEmpty())
                    partes << p.trimmed();
            QString cidade;
            // A city code that is not found leaves the name empty, and the line is still written.
            if (const auto c = TCidadesDao(m_.Conexao()).Busca(cab->GetCodCidade_Local_Entrega()))
                cidade = c->GetCidade();
            dados.Adiciona(QStringLiteral("Local de Entrega: ") + partes.join(QStringLiteral(", ")) + QStringLiteral(", ")
                           + cidade + QStringLiteral(", ") + cab->GetCep_Local_Entrega() + QStringLiteral(", ")
                           + cab->GetEstado_Local_Entrega());
        }
    }

    // 16: no accented letters nor special characters go onto the invoice.
    // The text goes through with its carriage returns, so each line but the
    // last ends marked " \ ", as the invoice's text carries its breaks. The
    // marks of an earlier run are taken off first, so a second billing
    // attempt does not mark the breaks twice.
    if (!dados.Vazio()) {
        QStringList linhas = dados.Linhas();
        // The mark is three characters long, a blank, a backslash and a blank, hence the chop of
        // 3. Lines without it, such as the last one, are left as they are.
        for (QString& l : linhas)
            if (l.endsWith(QStringLiteral(" \\ ")))
                l.chop(3);
        dados.DefinirTexto(TFuncoes::TrocarAcentos(linhas.join(QStringLiteral("\r\n")), true));
    }
}

// --- retained figures of the additional data ---------------------------------

namespace {

// Prefix and mask of one kind of line, kept in one place because the line is written with them and
// later found again by the prefix. Both point to string literals, which outlive the function that
// returns them.
struct TFormatoRetido {
    const char* Prefixo;
    const char* Mascara;
};

// The service and typed PIS/COFINS/CSLL kinds have the same prefix and differ in the mask alone.
// The prefix cannot tell them apart, so FDadosAdicNota looks for one or the other, not for both.
TFormatoRetido formatoRetido(TTextosFatura::TLinhaRetido Linha)
{
    using L = TTextosFatura::TLinhaRetido;
    switch (Linha) {
        case L::PisCofinsCsllServicos:
            return {"Valor do PIS/COFINS/CSLL retido R$ ", "##0.00"};
        case L::PisCofinsCsllNota:
            return {"Valor do PIS/COFINS/CSLL retido: R$ ", "##0.00"};
        case L::PisCofinsCsllDigitado:
            return {"Valor do PIS/COFINS/CSLL retido R$ ", "#,###,##0.00"};
        case L::IrrfDigitado:
            return {"Valor retido de IRRF R$ ", "#,###,##0.00"};
        // Leaves the switch for the return at the end, which also gives the function a result on
        // every path.
        case L::IssRecolhido:
            break;
    }
    // This prefix has no blank after R$, unlike the others. Texts already written carry it like
    // this, so a blank added here would stop their lines from being matched.
    return {"ISS recolhido no valor total de R$", "###,###,##0.00"};
}

}  // namespace

// The fixed part of a line, by which it is later removed or replaced. Changing a prefix cuts the
// link to lines written with the old one.
QString TTextosFatura::FPrefixoRetido(TLinhaRetido Linha)
{
    return QString::fromUtf8(formatoRetido(Linha).Prefixo);
}

// The figure comes last with nothing after it, which is what the pattern in FDadosAdicNota expects
// of a line it may replace.
QString TTextosFatura::FLinhaRetido(TLinhaRetido Linha, double Valor)
{
    return FPrefixoRetido(Linha) + valor(formatoRetido(Linha).Mascara, Valor);
}

// Returns the text for one invoice, with the retained figures swapped for that invoice's own.
// Lines that are not recognised pass through unchanged and in their order.
QString TTextosFatura::FDadosAdicNota(const QString& Texto, const TRetidosNota& Nota)
{
    using L = TLinhaRetido;
    struct TFigura {
        L Linha;
        double Valor;
    };
    // The figures the invoice's columns hold as its own share: typed
    // retentions give every invoice its share of the PIS, COFINS, CSLL and
    // IRRF; computed ones the PIS, COFINS and CSLL of its own lines.
    QList<TFigura> figuras;
    // In the computed case both kinds get the same amount, since they word the same figure
    // differently. A line matches just one of them, because one prefix has a colon and the other
    // has not.
    if (Nota.Digitados)
        figuras << TFigura{L::PisCofinsCsllDigitado, Nota.PisCofinsCsll} << TFigura{L::IrrfDigitado, Nota.Irrf};
    else
        figuras << TFigura{L::PisCofinsCsllServicos, Nota.PisCofinsCsll}
                << TFigura{L::PisCofinsCsllNota, Nota.PisCofinsCsll};
    figuras << TFigura{L::IssRecolhido, Nota.IssRetido};

    // The rest of the line must be a bare figure. "Valor retido de IRRF R$ 12,50" is replaced,
    // while the same line with words after the 12,50 was not written by FLinhaRetido and is kept.
    // It is static so that the pattern is built once.
    static const QRegularExpression numero(QStringLiteral("^[0-9.,]+$"));
    const QString quebra = QStringLiteral("\r\n");
    QStringList linhas;
    // The split keeps empty lines, so blank lines in the text survive the join at the end.
    for (const QString& linha : Texto.split(quebra)) {
        bool trocada = false;
        for (const TFigura& f : figuras) {
            const QString prefixo = FPrefixoRetido(f.Linha);
            if (!linha.startsWith(prefixo) || !numero.match(linha.mid(prefixo.size())).hasMatch())
                continue;
            // A share of zero drops the line instead of printing 0,00: with an Irrf of 0 the IRRF
            // line disappears from this invoice.
            if (f.Valor > 0)
                linhas << FLinhaRetido(f.Linha, f.Valor);
            // Set for a dropped line too; otherwise the old figure would be put back just below.
            trocada = true;
            break;
        }
        if (!trocada)
            linhas << linha;
    }
    return linhas.join(quebra);
}
