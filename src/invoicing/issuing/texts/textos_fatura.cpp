// The composition of the invoice's observation and additional data: the
// branch's defaults, then the pieces the operation, customer, parameters and
// items call for, in their fixed order.

#include "invoicing/issuing/texts/consultas_textos_fatura.h"
#include "invoicing/issuing/texts/textos_fatura.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/funcoes.h"
#include "core/instalacao/configuracao_instalacao.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_numero.h"
#include "invoicing/entryform/engine/documento_entrada.h"
#include "invoicing/issuing/base/dialogos_fatura.h"
#include "invoicing/issuing/taxes/totais_fatura.h"
#include "invoicing/issuing/texts/memo_fatura.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/base/visao_fatura.h"
#include "model/fiscal/emissao/emissor_nf_bo.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/fiscal/pdv/cfesat_dao.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/impostos/tributos/retencoesimpostosprodutos.h"
#include "model/pedidos/devolucoes/devolucao_venda_bo.h"
#include "model/pedidos/devolucoes/pedidoidevolucao.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/itens/relacionados/pedidoirelacionado.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/servicos/os_oscabecalho_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/paranfe.h"
#include "params/gerais/paracad.h"
#include "params/gerais/paradivemp.h"
#include "params/parametros_bo.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"
#include "rotinas/documentos/rotinas_pedido_documento.h"

#include <QVariant>
#include <optional>



void TTextosFatura::FObservacaoPadrao(QString& Texto)
{
    // An empty text on the branch counts as no text, so the general parameters are used whenever
    // the branch row is missing or its observation is blank. The two sources are never joined, and
    // with neither the result stays empty.
    Texto.clear();
    if (auto filial = TFiliaisDao(m_.Conexao()).Busca(TMotorFatura::Filial()); filial && !filial->GetObservacaonf().isEmpty()) {
        Texto = filial->GetObservacaonf();
        return;
    }
    // Read afresh: the defaults' dialog may just have changed them.
    if (auto parafat = m_.Parametros()->BuscaParafat())
        Texto = parafat->GetObservacaonf();
}

void TTextosFatura::FDadosAdicPadrao(QString& Texto)
{
    // Same precedence as the observation, but each text falls back on its own: a branch that fills
    // only one of the two still takes the other from the general parameters.
    Texto.clear();
    if (auto filial = TFiliaisDao(m_.Conexao()).Busca(TMotorFatura::Filial()); filial && !filial->GetDadosadicnf().isEmpty()) {
        Texto = filial->GetDadosadicnf();
        return;
    }
    if (auto parafat = m_.Parametros()->BuscaParafat())
        Texto = parafat->GetDadosadicnf();
}

void TTextosFatura::PMontaDadosAdicionais(bool Reinicia)
{
    // The steps below build on one another through the two memos, so their order matters: several
    // look for text an earlier step or an earlier run left there, and step 11 copies one memo into
    // the other. With Reinicia false the additional data keeps what it already held, and the
    // pieces are applied on top of it.
    IVisaoFatura& v = m_.Visao();
    TMemoFatura obs(v, QStringLiteral("Observacao"));
    TMemoFatura dados(v, QStringLiteral("DadosAdic"));
    const QString filial = TMotorFatura::Filial();
    const QString numOrdem = v.Texto(QStringLiteral("NumOrdem"));
    // Gates the freight step, the approximate taxes, the imported coupon and the e-commerce order;
    // the remaining steps run whether or not the box is checked.
    const bool emitir = m_.Marcado(QStringLiteral("CheckImprimir"));
    TParametrosBO* par = m_.Parametros();
    const auto paranf = par->RetornaParanf();
    const auto paranfe = par->RetornaParanfe(filial);
    // Document and order may both be null here; each step that uses one of them tests it first.
    TVendaNF* venda = m_.Documento();
    const TPedidoc* pedido = m_.Entrada().PedidoC();

    // 1, 2: the defaults.
    QString texto;
    FObservacaoPadrao(texto);
    obs.DefinirTexto(texto);
    if (Reinicia) {
        FDadosAdicPadrao(texto);
        dados.DefinirTexto(texto);
    }

    // 3: the freight ICMS of an autonomous carrier on a Série D note.
    if (vizinhos_.FReduzBaseICMSFreteTodos && vizinhos_.FClienteForaDoEstado && vizinhos_.FReduzBaseICMSFreteTodos()
        && vizinhos_.FClienteForaDoEstado() && emitir && v.Indice(QStringLiteral("rgTipoNota")) == 1
        && v.Indice(QStringLiteral("TipoFrete")) == 2 && m_.Numero(QStringLiteral("Frete")) > 0
        && !dados.Contem(QStringLiteral("08/C anexo IV do RICMS"))) {
        // The condition tests the two query hooks before calling them, because calling an empty
        // std::function throws. It also skips the step once the additional data cites the RICMS
        // annex, so a later run does not repeat the freight check. The totals are refreshed after
        // that check, not before it.
        if (vizinhos_.FValidaFreteDescontoTipoFrete)
            vizinhos_.FValidaFreteDescontoTipoFrete();
        if (vizinhos_.FAtualizaTotaisNota)
            vizinhos_.FAtualizaTotaisNota();
    }

    // 4-8: ST, IPI, Simples Nacional, tax messages, retentions, PIS/COFINS.
    if (vizinhos_.PAdicionaMensagemST)
        vizinhos_.PAdicionaMensagemST();
    // Cleared before the IPI hook runs, so that a flag left by an earlier composition does not
    // carry over into this one.
    m_.Totais().DefinirMensagemIpiExibida(false);
    if (vizinhos_.PAdicionaMensagemIPI)
        vizinhos_.PAdicionaMensagemIPI();
    PAdicionaMensagemSimples();
    PCarregaMensagemTrib();
    // Must stay ahead of step 9, which reads the IRRF and the PIS, COFINS and CSLL values that
    // this recalculates.
    if (vizinhos_.PCalculaRetencoesServico)
        vizinhos_.PCalculaRetencoesServico(filial, TMotorFatura::TipoPedidoNota, numOrdem);
    QString pisCofins;
    PMensagemPisCofins(pisCofins);
    if (!pisCofins.isEmpty())
        dados.Adiciona(pisCofins);

    // 9: the retained values of the services.
    if (!m_.FUsaNFSe() && paranf && paranf->GetExibirValoresImpostosDanfe() == 1) {
        // A hook that is not wired counts as a value of zero, and the positive test then leaves
        // the line out.
        const double irrf = vizinhos_.ValorIRRFRetido ? vizinhos_.ValorIRRFRetido() : 0;
        if (irrf > 0)
            obs.Adiciona(QStringLiteral("Valor do IRRF R$ ") + formatarMascara(QStringLiteral("##0.00"), irrf));
        const double retido = vizinhos_.ValorPisCofinsCsllRetido ? vizinhos_.ValorPisCofinsCsllRetido() : 0;
        if (retido > 0) {
            // The line carries its value, so a new amount would not match the old text. The old
            // line is found by its prefix and removed before the new one is written; without NF-e
            // it is only removed.
            dados.RemoveComecando(FPrefixoRetido(TLinhaRetido::PisCofinsCsllServicos).trimmed());
            if (m_.FUsaNFe())
                dados.Adiciona(FLinhaRetido(TLinhaRetido::PisCofinsCsllServicos, retido));
        }
    }

    // 10, 11.
    PAdicionaMensagemICMSAntecipado();
    // Copies the observation as it stands at this point, so anything that must reach both memos
    // has to be written to it before this step.
    if (instalacao::CopiaObservacaoDadosAdic())
        for (const QString& linha : obs.Linhas())
            dados.Adiciona(linha);

    // 12-14: order number, seller, plates.
    if (paranfe && paranfe->GetImppeddadosadic().trimmed() == QLatin1String("S"))
        dados.AdicionaSeAusente(QStringLiteral("Pedido: ") + numOrdem);
    // Looks for the label alone, not the whole line, so a seller line already in the memo is kept
    // as it is and no second one is added.
    if (paranfe && paranfe->GetImpvendedordanfe().trimmed() == QLatin1String("S") && !dados.Contem(QStringLiteral("Vendedor:"))) {
        const TCamposEntrada campos = m_.Entrada().Campos();
        dados.Adiciona(QStringLiteral("Vendedor: ") + campos.CodVendedor + QLatin1Char('-') + campos.MostraVendedor);
    }
    if (paranfe && paranfe->GetIMPRIMEPLACAKM()) {
        QString placas;
        FPlacasKmVeiculos(placas);
        dados.Adiciona(placas);
    }

    // 15: the approximate taxes.
    if (emitir && venda) {
        QString tributos;
        venda->GetTextoTributosAproximados(tributos);
        dados.Adiciona(tributos);
    }

    // 16: an imported consumer coupon.
    if (pedido && pedido->GetTipopedidoimportado() == QLatin1String("56") && emitir) {
        // This is the label PAdicionaIcmsCupom writes. When that line already names the coupon,
        // the reference below is left out, but the ISS line further down is still considered.
        if (!dados.Contem(QStringLiteral("ICMS recolhido através do cupom:"))) {
            const QString cupom = pedido->GetCodpedidoimportado();
            // The SAT coupons are kept in CFESATC.
            QString cupomSat, serieSat, numeroNfce, serieNfce;
            // The coupon is tried from the most specific source to the least: first as a SAT
            // coupon, then as an NFC-e, and if neither lookup finds it, the imported number is
            // printed as it stands.
            if (TCfesatcDao(m_.Conexao()).LeCupomSat(pedido->GetCodempresa(), cupom, cupomSat, serieSat)) {
                dados.Adiciona(QStringLiteral("Nota fiscal referente ao serial(SAT):") + serieSat.trimmed()
                               + QStringLiteral(" e cupom fiscal eletrônico: ") + cupomSat);
            } else {
                // The first two characters of the imported number are passed separately;
                // PAdicionaIcmsCupom splits the same number at that point.
                if (TNfsaidcDao(m_.Conexao())
                        .LeNotaDoCupom(pedido->GetCodempresa(), cupom, cupom.left(2), numeroNfce, serieNfce))
                    dados.Adiciona(QStringLiteral("Nota fiscal referente à NFC-e de série ")
                                   + TFuncoes::ConverterSerieNF(serieNfce, false) + QStringLiteral(" e número ")
                                   + numeroNfce);
                else
                    dados.Adiciona(QStringLiteral("Nota fiscal referente ao cupom fiscal: ") + cupom);
            }
        }
        const auto filialRow = TFiliaisDao(m_.Conexao()).Busca(filial);
        const TCliente* cliente = m_.Entrada().Cliente();
        const double iss = vizinhos_.ValorISSRetido ? vizinhos_.ValorISSRetido() : 0;
        // Four conditions must hold together: the branch generates ISS retention, a customer is
        // loaded, that customer withholds ISS, and the amount is positive.
        if (filialRow && filialRow->GetGeraRetencaoISS() == 1 && cliente && cliente->GetRetemiss().trimmed() == QLatin1String("S") && iss > 0)
            dados.Adiciona(FLinhaRetido(TLinhaRetido::IssRecolhido, iss));
    }

    // 17-19: fiscal classifications, e-commerce order, DAV.
    if (const auto parafat = par->RetornaParafat(); parafat && parafat->GetClasfiscdadosadc().trimmed() == QLatin1String("S")) {
        QString classes;
        FProdImportado(classes);
        if (!classes.isEmpty())
            dados.Adiciona(classes);
    }
    if (emitir && pedido && !pedido->GetCodpedidoimportado().isEmpty()) {
        const auto paracad = par->RetornaParacad();
        if (paracad && paracad->GetHabilitaecommerce().trimmed() == QLatin1String("S")) {
            QString ecommerce;
            PRetornaPedidoEcommerce(m_.Conexao(), pedido->GetTipopedidoimportado(), pedido->GetCodpedidoimportado(),
                                    filial, ecommerce);
            if (!ecommerce.isEmpty())
                dados.Adiciona(QStringLiteral("REF. PEDIDO: ") + ecommerce + QStringLiteral(" DA LOJA VIRTUAL."));
        }
    }
    // Unlike the e-commerce reference above, this line does not depend on the print box, only on
    // the imported number and the NF-e parameter.
    if (pedido && !pedido->GetCodpedidoimportado().isEmpty() && FImprimeDavDanfe())
        dados.Adiciona(QStringLiteral("DAV: ") + pedido->GetCodpedidoimportado());

    // 20: the referenced documents.
    QString referencias;
    FReferenciaDocumentos(referencias);
    dados.AcrescentaAoTexto(referencias);

    // 21: the withheld taxes of the goods.
    if (m_.FUsaNFe() && venda && venda->RetencoesImpostosProdutos) {
        const TRetencoesimpostosprodutos& r = *venda->RetencoesImpostosProdutos;
        const QString mascara = QStringLiteral("#,###,##0.00");
        if (paranf && paranf->GetExibirValoresImpostosDanfe() == 1) {
            // Adds up only the amounts that get a line of their own, so the net value agrees with
            // what is listed. For a note of 1000.00 with IRRF 15.00, PIS/COFINS/CSLL 46.50 and
            // INSS 110.00, soma is 171.50 and the last line states 828.50.
            double soma = 0;
            if (r.GetVlrIrrf() > 0) {
                dados.Adiciona(FLinhaRetido(TLinhaRetido::IrrfDigitado, r.GetVlrIrrf()));
                soma += r.GetVlrIrrf();
            }
            if (r.GetTotalPisCofinsCsll() > 0) {
                dados.Adiciona(FLinhaRetido(TLinhaRetido::PisCofinsCsllDigitado, r.GetTotalPisCofinsCsll()));
                soma += r.GetTotalPisCofinsCsll();
            }
            if (r.GetVlrInss() > 0) {
                dados.Adiciona(QStringLiteral("Valor retido de INSS R$ ") + formatarMascara(mascara, r.GetVlrInss()));
                soma += r.GetVlrInss();
            }
            if (soma > 0)
                dados.Adiciona(QStringLiteral("VALOR DA NOTA FISCAL C/ RETENÇÃO R$ ")
                               + formatarMascara(mascara, m_.Numero(QStringLiteral("ValorNotaFiscal")) - soma));
        } else if (paranf && paranf->GetExibeIRRFComoDescontoDANFE() == 1 && r.GetVlrIrrf() - 0 > 0.0001) {
            // Reached only when the retained values are not being listed, so the IRRF is stated by
            // this block either as a retention or as a discount, not both. The 0.0001 threshold
            // keeps a rounding residue from producing a line of zero.
            dados.Adiciona(QStringLiteral("R$ ") + formatarMascara(QStringLiteral("###,##0.00"), r.GetVlrIrrf())
                           + QStringLiteral(" incluído no campo de ")
                           + QStringLiteral("desconto é referente ao Imposto de Renda Retido na Fonte."));
        }
    }

    // 22, 23: the payment term, the desonerated ICMS.
    if (m_.FUsaNFe() && paranf && paranf->GetExibirPrazoPagtoNoDanfe() == 1) {
        const QString prazo = m_.Entrada().Campos().MostraPrazo;
        if (!prazo.isEmpty())
            dados.Adiciona(QStringLiteral(" Prazo de pagamento: ") + prazo);
    }
    if (const double deson = m_.Numero(QStringLiteral("VlrIcmsDeson")); deson > 0)
        dados.Adiciona(QStringLiteral(" Redução de base de cálculo nos termos do anexo IV, item V do RICMS.Desconto "
                                      "referente ICMS desonerado: R$ ")
                       + formatarMascara(QStringLiteral("###,###,##0.00"), deson) + QStringLiteral(". "));

    // 24: the cities where the services were rendered.
    if (venda) {
        TColVendaNF lista;
        // The list wants shared ownership, but venda is a plain pointer still in use by the form.
        // The empty deleter makes this a borrowed reference: with the default one, destroying the
        // list at the end of the block would delete the document.
        lista.Adiciona(std::shared_ptr<TVendaNF>(venda, [](TVendaNF*) {}));
        QString municipios;
        TEmissorNFBO::getInstancia(m_.Conexao(), filial, nullptr)
            ->RetornaMunicipiosServico(lista, QStringLiteral(","), municipios);
        dados.AcrescentaAoTexto(municipios);
    }

    // 25.
    if (Reinicia)
        PAdicionaObservacoesPedido();
}

// --- document references ------------------------------------------------------

void TTextosFatura::FReferenciaNumeroSerie(const QString& Serie, const QString& Numero, QString& Texto)
{
    // The series comes first in the parameters but last in the text: number 1234 with a series
    // that converts to 1 gives "1234/1". Swapped arguments would still compile, since both are
    // strings.
    Texto = Numero + QLatin1Char('/') + TFuncoes::ConverterSerieNF(Serie, false);
}

void TTextosFatura::FReferenciaCupom(const QString& Pdv, const QString& Cupom, const QString& CodEmpresa,
                                     QString& Texto)
{
    Texto.clear();
    TDevolucaoVendaBO::getInstancia()->RetornaReferenciaCupom(Pdv, Cupom, Texto, CodEmpresa);
}

void TTextosFatura::PClassificaReferencia(const QString& TipoDocto, const QString& TipoPedido,
                                          TListasReferencia& Listas, const QString& Texto)
{
    // Stays at -1 for a document type not handled below, and such a reference is dropped. The
    // numbers are positions in the label table of FAgrupaReferencias, so the two must change
    // together: PD with order type 51 goes to list 1, "Pedido(s): ", and PD with another order
    // type to list 2, "PDV: ".
    int lista = -1;
    if (TipoDocto == QLatin1String("NF") || TipoDocto == QLatin1String("NE"))
        lista = 0;
    else if (TipoDocto == QLatin1String("PD"))
        lista = TipoPedido == QLatin1String("51") ? 1 : 2;
    else if (TipoDocto == QLatin1String("CF"))
        lista = 3;
    else if (TipoDocto == QLatin1String("NC"))
        lista = 4;
    else if (TipoDocto == QLatin1String("ST"))
        lista = 5;
    // Several items often come from the same document; comparing the finished text keeps it to one
    // mention per list, in order of first appearance.
    if (lista >= 0 && !Listas.Listas[lista].contains(Texto))
        Listas.Listas[lista] << Texto;
}

void TTextosFatura::FAgrupaReferencias(const TListasReferencia& Listas, QString& Texto)
{
    // The order must match the indexes assigned in PClassificaReferencia. The strings hold UTF-8
    // and are converted when used.
    static const char* const rotulos[6] = {"NF-e: ", "Pedido(s): ", "PDV: ", "ECF: ", "NFC-e: ", "CF-e/SAT: "};
    QStringList grupos;
    // Empty lists leave no label behind. With 100/1 and 101/1 in list 0 and 000123 in list 3 the
    // result is "NF-e: 100/1,101/1,ECF: 000123"; the comma separates both documents and groups.
    for (int i = 0; i < 6; ++i)
        if (!Listas.Listas[i].isEmpty())
            grupos << QString::fromUtf8(rotulos[i]) + Listas.Listas[i].join(QLatin1Char(','));
    Texto = grupos.join(QLatin1Char(','));
}

void TTextosFatura::FReferenciaDocumentos(QString& Texto)
{
    Texto.clear();
    TListasReferencia listas;
    TVendaNF* venda = m_.Documento();
    const TCdoperc* operacao = m_.Entrada().CdOperc();
    // This choice decides where the references come from, the items' related documents or their
    // returned documents, and also the wording of the final sentence. Without an operation the
    // returned documents are used.
    const bool entregaFutura = operacao && operacao->GetFaturamentoEntregaFutura() == 2;
    const QString filial = TMotorFatura::Filial();
    if (venda && venda->vItens) {
        for (const auto& item : venda->vItens->Itens()) {
            QString referencia;
            if (entregaFutura) {
                if (const auto& relacionados = item->GetItensRelacionados())
                    for (const auto& r : relacionados->Itens()) {
                        FReferenciaNumeroSerie(r->GetCompDoctoOrigem(), r->GetDoctoOrigem(), referencia);
                        PClassificaReferencia(r->GetTipoDoctoOrigem(), r->GetTipopedidoOrigem(), listas, referencia);
                    }
                // On a future delivery the returned documents of the item are not looked at, even
                // when it has no related ones.
                continue;
            }
            const auto& devolvidos = item->GetDevolucaoItens();
            if (!devolvidos)
                continue;
            for (const auto& d : devolvidos->Itens()) {
                const QString tipo = d->GetTipoDoctoOrigem();
                if (tipo == QLatin1String("CF")) {
                    FReferenciaCupom(d->GetCompDoctoOrigem(), d->GetDoctoOrigem(), d->GetCodempresa(), referencia);
                } else if (tipo == QLatin1String("NE")) {
                    // Both stay empty when the IPI option is off or the origin note is not found,
                    // and the reference is then just number and series.
                    QString emissao, valor;
                    const auto filialRow = TFiliaisDao(m_.Conexao()).Busca(filial);
                    // The parameter is read only for a branch that uses IPI, since the first tests
                    // cut the expression short. It must exist for such a branch, because the
                    // result is dereferenced without a test.
                    const bool informaIpi =
                        filialRow && filialRow->GetUsaripi().trimmed() == QLatin1String("S")
                        && TParametrosBO::getInstancia(m_.Conexao())
                                   ->RetornaParaDivEmp(filial, QStringLiteral("INFORMAIPIOUTRASDESPEDASDECRETO7212_2010"))
                                   ->GetCampoInteger()
                               == 1;
                    if (informaIpi)
                        PDadosNotaOrigemIPI(d->GetCodempresa(), d->GetDoctoOrigem(), d->GetCodpedido(),
                                            d->GetTipopedido(), d->GetCompDoctoOrigem(), emissao, valor);
                    FReferenciaNumeroSerie(d->GetCompDoctoOrigem(), d->GetDoctoOrigem(), referencia);
                    // Date and value are added only as a pair. They become part of the text that
                    // PClassificaReferencia compares for duplicates.
                    if (!emissao.trimmed().isEmpty() && !valor.trimmed().isEmpty())
                        referencia += QLatin1Char(' ') + emissao + QLatin1Char(' ') + valor;
                } else {
                    FReferenciaNumeroSerie(d->GetCompDoctoOrigem(), d->GetDoctoOrigem(), referencia);
                }
                PClassificaReferencia(tipo, d->GetTipopedidoOrigem(), listas, referencia);
            }
        }
    }
    bool vazias = true;
    for (const QStringList& l : listas.Listas)
        vazias = vazias && l.isEmpty();
    if (vazias) {
        const TPedidoc* pedido = m_.Entrada().PedidoC();
        // With no document collected, a future delivery falls back on the order's first
        // observation, printed without the introductory sentence; other operations get an empty
        // text.
        if (entregaFutura && pedido)
            Texto = pedido->GetObservacao1().trimmed();
        return;
    }
    QString grupos;
    FAgrupaReferencias(listas, grupos);
    Texto = entregaFutura ? QStringLiteral(" NF-e de entrega futura referente a NF-e ") + grupos
                                + QStringLiteral(" de faturamento.")
                          : QStringLiteral("NF-e referente ao(s) documento(s): ") + grupos;
}

void TTextosFatura::PDadosNotaOrigemIPI(const QString& CodEmpresa, const QString& Docto, const QString& CodPedido,
                                        const QString& TipoPedido, const QString& Serie, QString& Emissao,
                                        QString& Valor)
{
    const QString serie = Serie.trimmed();
    const QString docto = Docto.trimmed();
    // Only a series of one or two characters makes the query also receive a number for the
    // outgoing side. That number is cut to its last 8 digits when it has 9 or more: "001234567"
    // becomes "01234567", while "123456" goes whole. For other series lengths the argument is
    // nullopt, which is distinct from an empty string.
    const bool comSaida = serie.size() == 1 || serie.size() == 2;
    TSQLQuery q(m_.Conexao());
    TConsultasTextosFatura(m_.Conexao())
        .AbreDadosNotaOrigem(q, docto, serie, CodEmpresa.trimmed(), TipoPedido.trimmed(), CodPedido.trimmed(),
                             comSaida ? std::optional<QString>(docto.size() >= 9 ? docto.right(8) : docto)
                                      : std::nullopt);
    // Without a row the two outputs are left untouched, so the caller must pass them in empty.
    if (q.Eof())
        return;
    Emissao = QStringLiteral("Data de emissão: ")
              + q.FieldByName(QStringLiteral("DT_EMISSAO")).AsDateTime().toString(QStringLiteral("dd/MM/yyyy"));
    Valor = QStringLiteral("Valor da operação: ")
            + formatarMascara(QStringLiteral("R$ ###,###,##0.00"), q.FieldByName(QStringLiteral("TOTALNF")).AsFloat());
}

// --- plates, observations, DAV, coupon ICMS, classifications ---------------------

void TTextosFatura::FPlacasKmVeiculos(QString& Texto)
{
    Texto.clear();
    QString prefixo = QStringLiteral(" Tipo(s)/Pedido(s): ");
    const auto paranfe = m_.Parametros()->RetornaParanfe(TMotorFatura::Filial());
    // When this parameter is on, PMontaDadosAdicionais already prints a "Pedido: " line, so the
    // order is not named again here.
    if (paranfe && paranfe->GetImppeddadosadic().trimmed() == QLatin1String("S"))
        prefixo.clear();
    TVendaNF* venda = m_.Documento();
    if (!venda || !venda->vCabecalho)
        return;
    const TPedidoc& cab = *venda->vCabecalho;
    // A prefix that was not cleared still holds its label, so this test tells the two cases apart.
    // Type 55 and order 1234 give " Tipo(s)/Pedido(s): 55-1234; ".
    if (!prefixo.trimmed().isEmpty())
        prefixo += cab.GetTipopedido() + QLatin1Char('-') + cab.GetCodpedido() + QStringLiteral("; ");
    // The plates are looked up by the imported order, whereas the prefix above names the order
    // being billed.
    const QString placas = TOs_oscabecalhoDAO(m_.Conexao())
                               .RetornaPlacaKm(cab.GetTipopedidoimportado(), cab.GetCodpedidoimportado(),
                                               cab.GetCodEmpresaImportado(), cab.GetCodcliente());
    // Without plates the whole text stays empty, so the order prefix is never printed alone.
    if (placas.trimmed().isEmpty())
        return;
    Texto = (prefixo.trimmed().isEmpty() ? QString() : prefixo) + QStringLiteral(" Placa(s)/Km(s) Veículo(s): ")
            + placas;
}

void TTextosFatura::PAdicionaObservacoesPedido()
{
    if (!m_.FUsaNFe())
        return;
    const auto paranfe = m_.Parametros()->RetornaParanfe(TMotorFatura::Filial());
    if (!paranfe || paranfe->GetImportaobsdopdv().trimmed() != QLatin1String("S"))
        return;
    const TPedidoc* pedido = m_.Entrada().PedidoC();
    if (!pedido)
        return;
    QStringList bloco;
    // The three numbered observations come first and the general one last; blank ones are skipped
    // so they leave no empty lines.
    for (const QString& valor : {pedido->GetObservacao1(), pedido->GetObservacao2(), pedido->GetObservacao3(),
                                 pedido->GetObservacao()})
        if (!valor.trimmed().isEmpty())
            bloco << valor.trimmed();
    if (bloco.isEmpty())
        return;
    // Added after the empty test, so the heading never stands alone, and before the search below,
    // so that heading and lines are looked for as one block.
    bloco.prepend(QStringLiteral("Observações: "));
    TMemoFatura dados(m_.Visao(), QStringLiteral("DadosAdic"));
    // The block is searched for as a whole: a memo that already holds it is left alone, but if one
    // of the observations has changed since, the entire block is added again.
    if (dados.Contem(bloco.join(QLatin1Char('\n'))))
        return;
    for (const QString& linha : bloco)
        dados.Adiciona(linha);
}

bool TTextosFatura::FImprimeDavDanfe()
{
    const auto paranfe = m_.Parametros()->RetornaParanfe(TMotorFatura::Filial());
    return paranfe && paranfe->GetImpdavdanfe().trimmed() == QLatin1String("S");
}

void TTextosFatura::PAdicionaIcmsCupom()
{
    const TPedidoc* pedido = m_.Entrada().PedidoC();
    if (!pedido || pedido->GetTipopedidoimportado() != QLatin1String("56") || pedido->GetCodpedidoimportado().isEmpty())
        return;
    const QString importado = pedido->GetCodpedidoimportado();
    // The imported number starts with two characters that are passed on at width 4, followed by
    // the six of the coupon: "01123456" splits into "01" and "123456".
    const QString cupom = importado.mid(2, 6);
    TSQLQuery q(m_.Conexao());
    TConsultasTextosFatura(m_.Conexao())
        .AbreIcmsCupom(q, TMotorFatura::Filial(), FStrZero(importado.left(2), 4), cupom);
    struct Linha {
        double aliquota, total, acrescimo, desconto;
    };
    QList<Linha> linhas;
    // The rows are read into a list first because each item's share needs the total of all of
    // them, which is known only after the last row.
    double total = 0;
    for (; !q.Eof(); q.Next()) {
        const Linha l{q.FieldByName(QStringLiteral("ALIQICMS")).AsFloat(), q.FieldByName(QStringLiteral("TOTALITEM")).AsFloat(),
                      q.FieldByName(QStringLiteral("VLRACRESCIMO")).AsFloat(),
                      q.FieldByName(QStringLiteral("VLRDESCONTO")).AsFloat()};
        total += l.total;
        linhas << l;
    }
    const TCdoperc* operacao = m_.Entrada().CdOperc();
    const bool outrasTributadas = operacao && operacao->GetOutrasdespesastributadas().trimmed() == QLatin1String("S");
    double icms = 0;
    for (const Linha& l : linhas) {
        // A coupon whose items add up to zero gets a share of zero instead of a division by zero.
        const double parte = total != 0 ? l.total / total : 0;
        // A surcharge takes precedence over a discount on the same row, and it enters the base
        // only when the operation taxes other expenses. The discount is spread by share: items of
        // 60 and 40 at 18% with a discount of 10 have bases of 54 and 36, so the ICMS is 9.72 +
        // 6.48 = 16.20.
        if (l.acrescimo != 0)
            icms += (l.total + (outrasTributadas ? l.acrescimo * parte : 0)) * l.aliquota / 100;
        else if (l.desconto != 0)
            icms += l.aliquota / 100 * (l.total - l.desconto * parte);
        else
            icms += l.aliquota / 100 * l.total;
    }
    if (icms <= 0)
        return;
    TMemoFatura dados(m_.Visao(), QStringLiteral("DadosAdic"));
    // Step 16 of PMontaDadosAdicionais searches for this label to avoid a second reference to the
    // coupon; changing the wording here means changing it there.
    dados.Adiciona(QStringLiteral("ICMS recolhido através do cupom: ") + cupom);
    dados.Adiciona(QStringLiteral("Valor do ICMS: R$ ") + formatarMascara(QStringLiteral("0.00"), icms));
}

void TTextosFatura::FProdImportado(QString& Texto)
{
    Texto.clear();
    TSQLQuery q(m_.Conexao());
    TConsultasTextosFatura(m_.Conexao())
        .AbreClassificacoesDoPedido(q, TMotorFatura::Filial(), m_.Visao().Texto(QStringLiteral("NumOrdem")));
    // Each row gives a classification and NBM pair, in the order the query returns them. Rows
    // A/8471 and B/8473 become "C.F.: A-8471 / B-8473"; no rows leave the text empty, and the
    // caller then adds nothing.
    QStringList pares;
    for (; !q.Eof(); q.Next())
        pares << q.FieldByName(QStringLiteral("CODCLASFIS")).AsString() + QLatin1Char('-')
                     + q.FieldByName(QStringLiteral("CODNBM")).AsString();
    if (!pares.isEmpty())
        Texto = QStringLiteral("C.F.: ") + pares.join(QStringLiteral(" / "));
}

// --- the memos' handlers ------------------------------------------------------------

void TTextosFatura::Configurar1Click()
{
    // The dialog has to come first, since the recomposition below reads the defaults from the
    // parameters again. Both memos are then emptied, so text typed by hand is discarded.
    TMotorFatura::Dialogos().ConfiguraObservacoesNF();
    TMemoFatura(m_.Visao(), QStringLiteral("Observacao")).Limpa();
    TMemoFatura dados(m_.Visao(), QStringLiteral("DadosAdic"));
    dados.Limpa();
    PMontaDadosAdicionais(true);
    if (const TCdoperc* operacao = m_.Entrada().CdOperc()) {
        const QString obs = operacao->GetObservacao();
        // The operation's text is compared without regard to case or outer spaces against
        // everything just composed, so it is added only if no earlier step brought it in. It is
        // written as stored, not trimmed.
        if (!obs.trimmed().toLower().isEmpty() && !dados.Texto().toLower().contains(obs.trimmed().toLower()))
            dados.Adiciona(obs);
    }
    // Runs last, once both memos are complete.
    if (vizinhos_.DescontoPercExit)
        vizinhos_.DescontoPercExit();
}

void TTextosFatura::DadosAdicExit()
{
    TMemoFatura dados(m_.Visao(), QStringLiteral("DadosAdic"));
    QString texto = dados.Texto().trimmed();
    // The em dash (U+2014) and the en dash (U+2013), which often arrive with pasted text, both
    // become a plain hyphen before the memo is written back.
    texto.replace(QChar(0x2014), QLatin1Char('-'));
    texto.replace(QChar(0x2013), QLatin1Char('-'));
    dados.DefinirTexto(texto);
}
