// The invoice issuer around the save of a goods invoice: its number, the
// hand-off to the NF-e send form, the undoing of a billing whose send failed
// for good, and the fiscal-printer registers of the invoice.
#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "core/esquema/funcoes_bd.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "core/instalacao/configuracao_instalacao.h"
#include "core/instalacao/info_maquina.h"
#include "model/estoque/movimento/item_baixar_bo.h"
#include "model/fiscal/complementos/complnfe.h"
#include "model/fiscal/complementos/complnfe_dao.h"
#include "model/fiscal/pdv/ecf_registroj1.h"
#include "model/fiscal/pdv/ecf_registroj2.h"
#include "model/fiscal/emissao/emissor_nf_bo.h"
#include "model/fiscal/notas/numeracao/numeracao_nf.h"
#include "model/fiscal/notas/numeracao/numeracao_nf_dao.h"
#include "model/fiscal/pdv/registros_ecf_bo.h"
#include "model/fiscal/emissao/servicos_emissao_nf.h"
#include "model/impostos/tributos/icms.h"
#include "model/impostos/tributos/imposto.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/detalhes/produtodetalhe.h"
#include "params/faturamento/parafat.h"
#include "params/faturamento/paranfe.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "refdata/filiais/filiais.h"

namespace {

// The highest number a series can give.
constexpr int kUltimoNumeroSerie = 9999999;

// The two texts of a send whose XML could not be built.
const QString& semNoRaizEnvio()
{
    // Compared whole with the text the send returns, so each character counts, the line breaks and
    // the closing blank lines included.
    static const QString texto =
        QStringLiteral("Falha de validação: documento não contém exatamente um nó raiz.\r\n\r\n");
    return texto;
}
const QString& semNoRaizGeracao()
{
    // The mix of \r\r, \r\n and \n\r belongs to the text being matched. Tidying it would stop the
    // equality test in TransmiteNFe from recognising this failure, which would then be raised with
    // its full text instead of "Nó Raiz".
    static const QString texto = QStringLiteral(
        "Não foi possível gerar o XML.\r\r Avaliar a mensagem abaixo:\r\nFalha de validação: documento não contém "
        "exatamente um nó raiz.\r\n\r\n\rOperação Cancelada.");
    return texto;
}

// A rate as the partial totalizer writes it: "00.00" without separator.
QString aliquotaTotalizadorEnvio(double Aliquota)
{
    // The width of 5 counts the point, so rates below 10 get a leading zero: 7 becomes "07.00" and
    // then "0700", 12.5 becomes "12.50" and then "1250".
    return QStringLiteral("%1").arg(Aliquota, 5, 'f', 2, QLatin1Char('0')).remove(QLatin1Char('.'));
}

}  // namespace

void TEmissorNFBO::GeraProximoNumero(TVendaNF& Venda, IExecucaoEmissao* Execucao)
{
    // The invoice goes to the tax authority's service with its number, so
    // the number must be kept before it leaves. Alone, it is committed at
    // once in a transaction of its own beside the caller's; a billing run
    // writes it with the invoice and commits both just before the send.
    try {
        if (Execucao)
            Conexao->ExecutarEmTransacao([&] { tomaProximoNumero(Venda); });
        else
            Conexao->ExecutarEmTransacaoPropria([&] { tomaProximoNumero(Venda); });
    } catch (const std::exception& e) {
        // Whatever standard exception came out of the transaction leaves as Exception with the
        // same text, so callers can tell failures apart only by the message.
        throw Exception(MensagemDe(e));
    }
}

// Sets Serie and Numnf on the sale. TipoNota must be decided before this runs, because it alone
// chooses between the service generator and the numbering row.
void TEmissorNFBO::tomaProximoNumero(TVendaNF& Venda)
{
    TFiliais* filial = TSessao::get()->RetornaFilial();
    if (Venda.TipoNota == 1) {
        const QString serie = filial->GetSeriefiliaisservico();
        Venda.Serie = serie.isEmpty() ? QStringLiteral("A") : serie;
        // Each branch has a generator of its own, the branch code being the end of its name: for
        // branch "01" it is GEN_NUMERONFSE01. The series plays no part in the number.
        const int numero =
            TFuncoesBD::ValorGenerator(Conexao, QStringLiteral("GEN_NUMERONFSE") + filial->GetCodempresa(), false);
        Venda.Numnf = TFuncoes::PreencherZerosEsquerda(QString::number(numero), 8);
    } else {
        // The workstation as the series screen assigned it: its computer
        // name and disk serial.
        TInfoMaquina* estacao = TInfoMaquina::get();
        // The computer name is cut to 15 characters before the search, so a station with a longer
        // name is found only by that shortened form.
        const std::unique_ptr<TSeriesnfmaquina> maquina = TSeriesnfmaquinaDao(Conexao).Busca(
            filial->GetCodempresa(), estacao->NomeComputador().left(15), estacao->SerieMaquina());
        TNumeracaoserienfeDao numeracoes(Conexao);
        // A station with an assigned series uses the company and series of that assignment. The
        // branch's own row is tried only when the station has no assignment, not when the assigned
        // series lacks a numbering row; that case ends in the exception below.
        std::unique_ptr<TNumeracaoserienfe> numeracao =
            maquina ? numeracoes.Busca(maquina->GetCodempresa(), maquina->GetSerie())
                    : numeracoes.BuscaPorFilial(filial->GetCodempresa());
        if (!numeracao)
            throw Exception(QStringLiteral("Série e numeração de Nf-e não configurado para a filial logada.\r"
                                           "Acesse o menu NF-e/Gerenciamento de Séries NF-e para configurar."));
        // The row holds the last number given, not the next one: a stored 41 gives 42, and the
        // sale gets "00000042".
        const int numero = numeracao->GetNumero() + 1;
        // A stored 9999998 still gives 9999999; a stored 9999999 would give 10000000 and is
        // refused. The test comes before the row or the sale is changed, so a refused attempt uses
        // up no number.
        if (numero > kUltimoNumeroSerie)
            throw Exception(QStringLiteral(
                "Foi atingido o limite máximo de numeração de nota para a série utilizada.\r\n"
                "Deverá ser realizada a alteração da série, reiniciando a numeração.\r\n"
                "Para isto, acesse o menu: NF-e/Gerenciar Séries NF-e."));
        numeracao->SetNumero(numero);
        Venda.Serie = numeracao->GetSerie().trimmed();
        Venda.Numnf = TFuncoes::PreencherZerosEsquerda(QString::number(numero), 8);
        numeracoes.Atualizar(*numeracao);
    }
}

// Works in three stages: hand-off to the send, update of the fiscal-printer registers, and
// translation of the outcome. The outcomes that are failures are thrown inside the try on purpose,
// so that the handler at the end removes the registers and undoes the billing before the caller
// hears of them.
bool TEmissorNFBO::TransmiteNFe(TVendaNF& Venda, int Opcao, bool& Contingencia, const QString& Texto)
{
    bool resultado = true;
    Contingencia = false;
    const bool registrosECF = instalacao::RegistrosECFNotas();
    // Raised below for a send that ended inconsistent: a note the
    // authority still holds as valid is not undone.
    bool inconsistencia = false;
    try {
        // A sale without a list of orders always prints the due dates. With one, the branch
        // parameter decides: "0" and "2" print them, any other value, an empty one too, leaves
        // them out.
        bool vencimentos = true;
        if (Venda.Pedidos && Venda.Pedidos->Count() > 0) {
            const QString valor = TParanfeDao(Conexao)
                                      .Busca(TSessao::get()->RetornaFilial()->GetCodempresa())
                                      ->GetImprimevencimentosdanfe()
                                      .trimmed();
            vencimentos = valor == QLatin1String("0") || valor == QLatin1String("2");
        }
        // Raised before the envelope is built and never lowered here, so it stays True even when
        // the send throws.
        envioNFeIniciado_ = true;

        log("Criando EnviarNFE Nota:%s", Venda);
        TEnvioNFe envio;
        envio.NumNF = Venda.Numnf;
        envio.Serie = Venda.Serie;
        envio.CodPedido = Venda.vCabecalho->GetCodpedido();
        envio.TipoPedido = Venda.vCabecalho->GetTipopedido();
        envio.Opcao = Opcao;
        envio.Texto = Texto;
        envio.Imprime = Venda.Imprimir;
        envio.ImprimeVencimentos = vencimentos;
        log("Transmitindo Nota:%s", Venda);
        const TRetornoEnvioNFe envioNFe = Registro<IEnvioNFe>::exigido().EnviaNFe(envio);
        const QString retorno = envioNFe.Texto();
        log(QStringLiteral("Transmitindo Nota:%1 Retorno:%2").arg(Venda.Numnf, retorno));

        if (registrosECF) {
            log("AtualizaComplnfe Nota:%s", Venda);
            // The access key is tested next, so the sale's copy is first refreshed from the stored
            // row; otherwise the choice between writing and deleting the registers would rest on
            // data from before the send.
            AtualizaComplnfe(Venda);
            // The access key decides, not the outcome of the send: with a key the registers are
            // written, with none they are removed.
            if (!Venda.GetComplnfe()->GetChaveacesso().trimmed().isEmpty()) {
                log("Gravando RegistroJ1 Nota:%s", Venda);
                GravaRegistroJ1(Venda);
                log("Gravando RegistroJ2 Nota:%s", Venda);
                GravaRegistroJ2(Venda);
            } else {
                log("Apagando RegistroJ1 Nota:%s", Venda);
                ApagaRegistroJ1(Venda);
                log("Apagando RegistroJ2 Nota:%s", Venda);
                ApagaRegistroJ2(Venda);
            }
        }

        switch (envioNFe.Resultado) {
        case TResultadoEnvioNFe::Autorizada:
            resultado = true;
            break;
        // These outcomes return instead of throwing, so the handler below is not reached and the
        // billing stays as saved.
        case TResultadoEnvioNFe::Saiu:
        case TResultadoEnvioNFe::FalhaComunicacao:
            resultado = false;
            break;
        case TResultadoEnvioNFe::Contingencia:
            resultado = false;
            // The result is False here as for a send stopped by the clerk; this flag is the only
            // thing that lets the caller tell the two apart.
            Contingencia = true;
            break;
        case TResultadoEnvioNFe::Inconsistencia:
            // Must be set before the throw: the handler receives just a text and could not
            // otherwise tell this outcome from the others.
            inconsistencia = true;
            throw Exception(retorno);
        case TResultadoEnvioNFe::Chave:
            throw Exception(retorno);
        case TResultadoEnvioNFe::Falha:
            // The long text is replaced by a short one callers can recognise. It mentions neither
            // a denial nor the Danfe, so the handler takes the complete undoing.
            if (retorno == semNoRaizEnvio() || retorno == semNoRaizGeracao())
                throw Exception(QStringLiteral("Nó Raiz"));
            throw Exception(retorno);
        }
    } catch (const std::exception& e) {
        // The text is taken before the undoing and raised after it. If a step of the undoing
        // throws, that exception leaves instead and this text is not raised.
        const QString mensagem = MensagemDe(e);
        if (registrosECF) {
            ApagaRegistroJ1(Venda);
            ApagaRegistroJ2(Venda);
        }
        if (inconsistencia) {
            // True means the billing was undone, and the inconsistency is then raised. A sale with
            // a list of orders always takes that way, since DesfazFaturamento returns True for it.
            if (!DesfazFaturamento(Venda, false))
                return true;
        } else if (mensagem.toUpper().contains(QLatin1String("DENEGADO"))
                   || mensagem.toUpper().contains(QLatin1String("DENEGADA"))) {
            // A denied note is undone with Completo False, unlike the other failures. Both genders
            // of the word are looked for, in upper case, because the only evidence is the wording
            // of the message.
            DesfazFaturamento(Venda, false);
        } else if (!mensagem.contains(QLatin1String("Danfe"))) {
            // A message naming the Danfe is about the printed document, so the billing stays. This
            // match respects case, unlike the test for a denial above.
            DesfazFaturamento(Venda, true);
        }
        throw Exception(mensagem);
    }
    return resultado;
}

// The invoice is identified in one of two ways: by number and series when the sale carries a list
// of orders, otherwise by the type and code of its single order. Only the second way consults
// PARANFE and the state of the note. Venda.vCabecalho must be set.
bool TEmissorNFBO::DesfazFaturamento(TVendaNF& Venda, bool Completo)
{
    const TPedidoc& cab = *Venda.vCabecalho;
    const std::unique_ptr<TParanfe> paranfe = TParanfeDao(Conexao).Busca(cab.GetCodempresa());

    TCancelamentoFaturamento cancelamento;
    cancelamento.CodEmpresa = cab.GetCodempresa();
    cancelamento.Completo = Completo;
    // Captures by reference, so the lambda sees the fields of cancelamento that each branch fills
    // in later; it must be called only after they are set. The cancellation goes first: if it
    // throws, the stock write-offs are not given back.
    const auto cancelaEEstorna = [&] {
        Registro<ICancelamentoFaturamento>::exigido().CancelaFaturamento(Conexao, cancelamento);
        if (Venda.vItens)
            TItemBaixarBO::get()->EstornarMvGeralNota(*Venda.vItens);
    };

    bool resultado = false;
    if (Venda.Pedidos && Venda.Pedidos->Count() > 0) {
        AtualizaComplnfe(Venda);
        cancelamento.NumNF = Venda.Numnf;
        cancelamento.Serie = Venda.Serie;
        cancelamento.Servico = Venda.TipoNota == 1;
        cancelamento.Motivo = QStringLiteral(
            "Cancelamento automatico devido a erro na transmissao da nota fiscal de servico eletronica.");
        cancelaEEstorna();
        resultado = true;
    } else {
        // Has to precede the check of protocol and status below, which reads them from the sale's
        // record and needs the values stored by the send.
        AtualizaComplnfe(Venda);
        cancelamento.TipoPedido = cab.GetTipopedido();
        cancelamento.CodPedido = cab.GetCodpedido();
        if (paranfe->GetConsultarnfe() != QLatin1String("S")) {
            cancelaEEstorna();
            resultado = true;
        } else {
            const TComplnfe& complemento = *Venda.GetComplnfe();
            static const QStringList aceitas = {QStringLiteral("G"), QStringLiteral("A"), QStringLiteral("L")};
            // Both conditions are needed: status "A" with a blank protocol does not count as
            // standing at the authority, nor does a protocol with a status outside the list.
            const bool naAutoridade =
                !complemento.GetProtocolo().trimmed().isEmpty() && aceitas.contains(complemento.GetStatus());
            if (!naAutoridade) {
                cancelaEEstorna();
                // The result stays False on this path, so this mark on the sale is what records
                // that the billing was undone.
                Venda.SetFaturamentoDesfeito(true);
            }
        }
    }
    if (resultado)
        Venda.SetFaturamentoDesfeito(true);
    return resultado;
}

void TEmissorNFBO::AtualizaComplnfe(TVendaNF& Venda)
{
    try {
        std::unique_ptr<TComplnfe> complemento =
            TComplnfeDao(Conexao).RetornarComplnfe(Venda.vCabecalho->GetCodempresa(), Venda.Numnf, Venda.Serie);
        // Without a stored row the sale keeps the record it already had; it is not cleared.
        if (complemento)
            Venda.SetComplnfe(std::shared_ptr<TComplnfe>(std::move(complemento)));
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Falha ao consultar dados complementares da nota: \r") + MensagemDe(e));
    }
}

namespace {

// The invoice's series in its fiscal-printer registers.
QString serieRegistrosEnvio(const TVendaNF& Venda)
{
    // Both registers take their series from here, so J1 and J2 of one invoice agree. The branch's
    // own register series wins, and the invoice's series serves when the branch is absent or has
    // none.
    const TFiliais* filial = Venda.vCabecalho->GetFilial().get();
    const QString serie = filial ? filial->GetSeriesintegra() : QString();
    return serie.isEmpty() ? Venda.Serie : serie;
}

}  // namespace

// Needs the complementary record in the sale, since the access key is read from it; TransmiteNFe
// loads it and finds the key filled before calling.
void TEmissorNFBO::GravaRegistroJ1(TVendaNF& Venda)
{
    const TPedidoc& cab = *Venda.vCabecalho;
    const TFiliais* filial = cab.GetFilial().get();
    const TCliente* cliente = cab.GetCliente().get();
    const double subtotal = Venda.vItens ? Venda.vItens->RetornaTotal() : 0;

    TEcf_registroj1 r;
    r.SetCodempresa(cab.GetCodempresa());
    r.SetCnpj(filial ? filial->GetCgc() : QString());
    r.SetDataemissao(Venda.DtEmissao.date());
    r.SetSubtotal(subtotal);
    r.SetDescsubtotal(0);
    r.SetAcrescsubtotal(0);
    // A single blank, not an empty string, stands for "no discount or surcharge". The surcharge
    // step below compares with that same blank, so the two must change together.
    r.SetIndtipodesc(QStringLiteral(" "));
    r.SetIndtipoacresc(QStringLiteral(" "));
    r.SetOrdemdescacresc(QStringLiteral(" "));
    if (cab.GetDescontovlr() > 0) {
        r.SetDescsubtotal(cab.GetDescontovlr());
        r.SetIndtipodesc(QStringLiteral("V"));
        r.SetOrdemdescacresc(QStringLiteral("D"));
    }
    if (cab.GetVlracrescimo() > 0 || cab.GetOutrasdespesas() > 0) {
        r.SetAcrescsubtotal(cab.GetOutrasdespesas() + cab.GetVlracrescimo());
        r.SetIndtipoacresc(QStringLiteral("V"));
        // The discount keeps precedence: with both present the order stays "D", and "A" is written
        // only when there is a surcharge alone.
        if (r.GetOrdemdescacresc() == QLatin1String(" "))
            r.SetOrdemdescacresc(QStringLiteral("A"));
    }
    // For items of 100.00, a discount of 10.00, a surcharge of 3.00 and other expenses of 2.00,
    // the surcharge column holds 5.00 and the net total is 95.00.
    r.SetValortotliq(subtotal - cab.GetDescontovlr() + cab.GetVlracrescimo() + cab.GetOutrasdespesas());
    r.SetIndcancelamento(QStringLiteral("N"));
    r.SetValorcancacresc(0);
    r.SetNomecliente(cliente ? cliente->GetNome() : QString());
    r.SetCgccliente(cliente ? cliente->GetCgccpf() : QString());
    r.SetNumnotafiscal(Venda.Numnf);
    r.SetSerienotafiscal(serieRegistrosEnvio(Venda));
    r.SetChaveacesso(Venda.GetComplnfe()->GetChaveacesso());
    r.SetTipodoc(QStringLiteral("2"));
    TRegistrosECFBO::getInstancia()->GravaRegistroJ1(r);
}

// Writes one row per item of the sale, in list order. The header, the branch and the decimal
// settings are the same for all rows; the totalizer is worked out item by item.
void TEmissorNFBO::GravaRegistroJ2(TVendaNF& Venda)
{
    if (!Venda.vItens)
        return;
    const TPedidoc& cab = *Venda.vCabecalho;
    const TFiliais* filial = cab.GetFilial().get();
    const bool simples = filial && filial->GetRegimetributario() == QLatin1String("S");
    TRegistrosECFBO* registros = TRegistrosECFBO::getInstancia();
    const int casasQuant = TParametrosBO::get()->RetornaParatlm()->GetDecimaisqtdedignf();
    const int casasValor = TParametrosBO::get()->RetornaParafat()->GetDecimaisprecodignf();

    int posicao = 0;
    for (const std::shared_ptr<TItem>& item : Venda.vItens->Itens()) {
        ++posicao;
        const TProduto* produto = item->GetProduto().get();
        const TImposto& impostos = *item->GetImpostos();
        // May be null for an item without ICMS data; the rate then counts as zero and an empty tax
        // code is passed to the totalizer lookup.
        const TICMS* icms = impostos.GetICMS();
        const bool servico = produto && produto->GetTipoprod() == QLatin1String("S");
        const QString tipo = servico ? QStringLiteral("S") : QStringLiteral("T");

        QString totalizador;
        const double aliquota = icms ? icms->GetAliquota() : 0;
        // The item's own rate comes first: goods at 18% give "T1800", a service at 5% gives
        // "S0500". With no rate, the item's tax code decides, except under CFOP 5929, where the
        // product's record is used instead: its point-of-sale rate if positive, else its own tax
        // code. Under that CFOP an item without a product keeps an empty totalizer.
        if (aliquota > 0)
            totalizador = tipo + aliquotaTotalizadorEnvio(aliquota);
        else if (impostos.GetCFOP() != QLatin1String("5929"))
            totalizador = registros->RetornaTotalizadorParcial(icms ? (simples ? icms->GetCSOSN() : icms->GetCST())
                                                                    : QString());
        else if (produto && produto->GetAliqicmspdv() > 0)
            totalizador = tipo + aliquotaTotalizadorEnvio(produto->GetAliqicmspdv());
        else if (produto) {
            // The CSOSN sits in the product's detail record, which may be missing, while the other
            // tax code sits in the product itself; hence the null test on one side only.
            const TProdutodetalhe* detalhe = produto->GetProdutodetalhe();
            totalizador = registros->RetornaTotalizadorParcial(
                simples ? (detalhe ? detalhe->GetCodcsosn() : QString()) : produto->GetCodtribut00());
        }

        TEcf_registroj2 r;
        r.SetCodempresa(cab.GetCodempresa());
        r.SetCnpj(filial ? filial->GetCgc() : QString());
        r.SetDataemissao(Venda.DtEmissao.date());
        // Position in the list, counted from 1 and padded to three digits: the first item is
        // "001", the twelfth "012".
        r.SetItem(QStringLiteral("%1").arg(posicao, 3, 10, QLatin1Char('0')));
        r.SetCodprod(produto ? produto->GetCodprod() : QString());
        r.SetDescricao(produto ? produto->GetDescricao() + produto->GetDescricao2() : QString());
        r.SetQuantidade(item->GetQuantidade());
        r.SetUnidade(item->GetUnidade().left(3));
        r.SetValorunit(item->GetPrecoVenda());
        // The item's own discount and its share of the discount spread over the sale go into the
        // one column.
        r.SetDescitem(item->GetDesconto() + item->GetDescontoRateado());
        r.SetAcrescitem(item->GetAcrescimo());
        r.SetValortotliq(item->GetTotalLiquido());
        r.SetTotalizadorparc(totalizador);
        r.SetCasasdecquant(casasQuant);
        r.SetCasasdecvalor(casasValor);
        r.SetNumnotafiscal(Venda.Numnf);
        r.SetSerienotafiscal(serieRegistrosEnvio(Venda));
        r.SetChaveacesso(Venda.GetComplnfe()->GetChaveacesso());
        r.SetTipodoc(QStringLiteral("2"));
        registros->GravaRegistroJ2(r);
    }
}

// May run twice for one send, once when no access key was found and again in the failure handler,
// so it has to be harmless when the register is already gone or was never written.
void TEmissorNFBO::ApagaRegistroJ1(TVendaNF& Venda)
{
    const TFiliais* filial = Venda.vCabecalho->GetFilial().get();
    TRegistrosECFBO::getInstancia()->ExcluiRegistroJ1(Venda.vCabecalho->GetCodempresa(), Venda.Numnf,
                                                      filial ? filial->GetSeriesintegra() : QString());
}

void TEmissorNFBO::ApagaRegistroJ2(TVendaNF& Venda)
{
    const TFiliais* filial = Venda.vCabecalho->GetFilial().get();
    // No item position is passed: the rows are addressed by company, invoice number and series, so
    // this works even for a sale whose item list is not loaded.
    TRegistrosECFBO::getInstancia()->ExcluiRegistrosJ2(Venda.vCabecalho->GetCodempresa(), Venda.Numnf,
                                                       filial ? filial->GetSeriesintegra() : QString());
}
