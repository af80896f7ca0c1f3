#include "invoicing/several_orders/transmissao_nf_var_ped.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/registro.h"
#include "core/interface/message_util.h"
#include "core/texto/arredondamento.h"
#include "core/texto/formato_br.h"
#include "model/estoque/movimento/cancela_fatur.h"
#include "model/fiscal/emissao/obj_rps.h"
#include "model/fiscal/emissao/servicos_emissao_nf.h"

#include <memory>

namespace {

QString moedaRpsNfVarPed(double Valor)
{
    return formatoBR::numero(Valor, 2);
}

}  // namespace

TTransmissaoNfVarPed::TTransmissaoNfVarPed(TSQLConnection* Conexao, TDocumentosEletronicosNfVarPed& Documentos,
                                           std::function<void()> AposCancelar)
    : conexao_(Conexao), docs_(Documentos), aposCancelar_(std::move(AposCancelar))
{
}

QString TTransmissaoNfVarPed::MotivoCancelamentoAutomatico()
{
    return QStringLiteral("Cancelamento automatico devido a erro na transmissao da nota fiscal de servico eletronica.");
}

bool TTransmissaoNfVarPed::FTransmiteDocumentosEletronicos()
{
    if (docs_.UsaNFe && !docs_.NumNFProdutos.isEmpty() && !FEnviaNFe())
        return false;
    if (!UsoDenegado && docs_.UsaNFSe && docs_.GerouServico && !docs_.ServicoEmPapel && !FTransmiteNFSe())
        return false;
    PExibeResultadoEnvio();
    return true;
}

bool TTransmissaoNfVarPed::FEnviaNFe()
{
    UsoDenegado = false;
    TEnvioNFe envio;
    envio.NumNF = docs_.NumNFProdutos;
    envio.Serie = docs_.SerieProdutos;
    envio.Opcao = 1;
    const QString erro = Registro<IEnvioNFe>::exigido().EnviaNFe(envio);
    EstadoEspecialNFe = erro == QLatin1String("Contigencia");
    if (erro.isEmpty() || EstadoEspecialNFe)
        return true;
    if (erro == QLatin1String("Chave"))
        throw Exception(erro);
    if (erro.left(12) == QLatin1String("Uso Denegado")) {
        PCancelaFaturamentoDenegado();
        UsoDenegado = true;
        return true;
    }
    PCancelaFaturamentoAutomatico(erro != QLatin1String("Inconsistencia"));
    throw Exception(erro);
}

void TTransmissaoNfVarPed::PPreencheRPS(TObjRPS& RPS, const QString& CodCliente, const QString& Serie,
                                        const QString& Numero)
{
    RPS.CodCliente = CodCliente;
    RPS.SetNumeroRPS(Numero);
    RPS.SetSerieRPS(Serie);
    RPS.SetDataEmissao(TObjRPS::FormataDataEmissaoTexto(docs_.DataMovimento));
    RPS.SetStatusRPS(QStringLiteral("1"));

    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral(
        "SELECT C.TOTALNF, C.IRRF, C.VALORISSRETIDO, C.VLRRETPISCOFINS, C.TOTALISS, C.VALORCREDITOISS, C.BASEISS, "
        "C.INSSRETIDO, I.ALIQISS, I.QUANTIDADE, I.TOTALRATEADO, I.PRECOUNIT, I.TOTDESCITEM, I.UNIDADESAIDA, "
        "P.DESCRICAO FROM NFSAIDC C JOIN NFSAIDI I ON I.CODEMPRESA = C.CODEMPRESA AND I.NUMNF = C.NUMNF "
        "AND I.SERIE = C.SERIE LEFT JOIN PRODUTO P ON P.CODPROD = I.CODPROD "
        "WHERE C.CODEMPRESA = :PCODEMPRESA AND C.NUMNF = :PNUMNF AND C.SERIE = :PSERIE ORDER BY I.ID_ITEM");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(docs_.CodEmpresa);
    q.ParamByName(QStringLiteral("PNUMNF")).SetAsString(Numero);
    q.ParamByName(QStringLiteral("PSERIE")).SetAsString(Serie);
    q.Open();
    if (q.Eof())
        return;
    const auto valor = [&](const char* Campo) { return q.FieldByName(QLatin1String(Campo)).AsFloat(); };
    RPS.SetValorServicos(TObjRPS::FormataValor(valor("TOTALNF") + valor("IRRF") + valor("VALORISSRETIDO") +
                                               valor("VLRRETPISCOFINS")));
    RPS.SetValorIr(TObjRPS::FormataValor(valor("IRRF")));
    RPS.SetValorIss(TObjRPS::FormataValor(valor("TOTALISS")));
    RPS.SetValorCredito(TObjRPS::FormataValor(valor("VALORCREDITOISS")));
    RPS.SetBaseCalculo(TObjRPS::FormataValor(valor("BASEISS")));
    RPS.SetAliquota(TObjRPS::FormataAliquota(valor("ALIQISS")));
    RPS.SetValorInss(TObjRPS::FormataValor(valor("INSSRETIDO")));
    QString discriminacao;
    for (; !q.Eof(); q.Next()) {
        const double quantidade = valor("QUANTIDADE");
        const double rateado = FArredondaFormato(2, valor("TOTALRATEADO"));
        const QString descricao = q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
        if (!discriminacao.isEmpty())
            discriminacao += QStringLiteral(" /// ");
        discriminacao += QLatin1Char(' ') + formatoBR::numero(quantidade, 0, false) + QLatin1Char(' ') + descricao +
                         QStringLiteral(" - R$") + moedaRpsNfVarPed(rateado);
        TObjRPSItem item;
        item.Descricao = descricao;
        item.Quantidade = QString::number(quantidade);
        item.ValorUnitario = moedaRpsNfVarPed(quantidade != 0 ? rateado / quantidade : 0);
        item.ValorTotal = moedaRpsNfVarPed(rateado);
        item.Unidade = q.FieldByName(QStringLiteral("UNIDADESAIDA")).AsString();
        RPS.Itens << item;
    }
    RPS.SetDiscriminacao(discriminacao);
}

bool TTransmissaoNfVarPed::FTransmiteNFSe()
{
    std::unique_ptr<IGeradorNFSe> gerador = Registro<IServicosNFSe>::exigido().GeradorNFSe(conexao_, docs_.CodEmpresa);
    try {
        for (const TNotaFaturadaNfVarPed& n : docs_.Notas) {
            if (n.Serie != docs_.SerieServico)
                continue;
            auto rps = std::make_unique<TObjRPS>();
            PPreencheRPS(*rps, docs_.CodCliente.left(8), n.Serie, n.Nota);
            gerador->AdicionaRPS(std::move(rps));
        }
    } catch (const std::exception& e) {
        PCancelaFaturamentoAutomatico(true);
        throw Exception(QStringLiteral("Erro ao gerar o XML da NFS-e: ") + MensagemDe(e));
    }
    try {
        gerador->ProcessarEmissao();
    } catch (const std::exception& e) {
        PCancelaFaturamentoAutomatico(!MensagemDe(e).contains(
            QStringLiteral("A alíquota de ISS referente ao código da atividade")));
        TMessageUtil::MostrarInformacao(MensagemDe(e));
        return false;
    }
    return true;
}

void TTransmissaoNfVarPed::PExibeResultadoEnvio()
{
    QString mensagem;
    if (docs_.UsaNFe && !docs_.NumNFProdutos.isEmpty() && !EstadoEspecialNFe) {
        TSQLQuery q(conexao_);
        q.SQL() << QStringLiteral(
            "SELECT N.PROTOCOLO FROM COMPLNFE N JOIN NFSAIDC C ON C.CODEMPRESA = N.CODEMPRESA AND C.NUMNF = N.NUMNF "
            "AND C.SERIE = N.SERIE WHERE N.CODEMPRESA = :PCODEMPRESA AND N.NUMNF = :PNUMNF AND N.SERIE = :PSERIE "
            "AND COALESCE(C.CANCELADO, 'N') <> 'S'");
        q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(docs_.CodEmpresa);
        q.ParamByName(QStringLiteral("PNUMNF")).SetAsString(docs_.NumNFProdutos);
        q.ParamByName(QStringLiteral("PSERIE")).SetAsString(docs_.SerieProdutos);
        q.Open();
        if (!q.Eof())
            mensagem = QStringLiteral("Nota(s) fiscal(is) transmitida(s) com sucesso.\rNF-e ") + docs_.NumNFProdutos +
                       QStringLiteral(" com o protocolo ") + q.FieldByName(QStringLiteral("PROTOCOLO")).AsString() +
                       QStringLiteral(".\r");
    }
    if (docs_.GerouServico && !docs_.UsaNFSe)
        for (const TNotaFaturadaNfVarPed& n : docs_.Notas)
            if (n.Serie == docs_.SerieServico)
                mensagem += QStringLiteral("\rNota fiscal de serviço gerada: ") + n.Nota + QLatin1Char('.');
    if (!mensagem.isEmpty())
        TMessageUtil::MostrarInformacao(mensagem);
}

bool TTransmissaoNfVarPed::FNFeTemProtocolo(const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT PROTOCOLO FROM COMPLNFE WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF = :PNUMNF "
                              "AND SERIE = :PSERIE");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PNUMNF")).SetAsString(NumNF);
    q.ParamByName(QStringLiteral("PSERIE")).SetAsString(Serie);
    q.Open();
    return !q.Eof() && !q.FieldByName(QStringLiteral("PROTOCOLO")).AsString().trimmed().isEmpty();
}

void TTransmissaoNfVarPed::PCancelaFaturamentoAutomatico(bool NaoInconsistencia)
{
    bool protocolo = false;
    for (const TNotaFaturadaNfVarPed& n : docs_.Notas)
        if (n.Serie == docs_.SerieProdutos)
            protocolo = FNFeTemProtocolo(docs_.CodEmpresa, n.Nota, n.Serie);
    cancelaDocumentos(MotivoCancelamentoAutomatico(), protocolo, NaoInconsistencia);
}

void TTransmissaoNfVarPed::PCancelaFaturamentoDenegado()
{
    cancelaDocumentos(QString(), false, true);
}

// Every document of the run is undone, each by its number and series; one
// that fails is reported and the others still go.
void TTransmissaoNfVarPed::cancelaDocumentos(const QString& Motivo, bool ComProtocolo, bool NaoInconsistencia)
{
    TOpcoesCancelaFaturamento opcoes;
    opcoes.RetornaNumeracao = opcoes.SemPermissao = opcoes.Regerar = true;
    opcoes.PorNota = opcoes.LiquidaAVista = opcoes.FaturamentoIncompleto = true;
    opcoes.CancelaNaSefaz = ComProtocolo;
    opcoes.OpcaoNota = NaoInconsistencia;
    for (const TNotaFaturadaNfVarPed& n : docs_.Notas) {
        try {
            const auto& fabrica = Registro<TFabricaCancelaFatur>::atual();
            if (!fabrica)
                registroDetalhe::naoImplementada();
            fabrica(conexao_, true)->FCancelaFaturamento(docs_.CodEmpresa, QString(), QString(), n.Nota, n.Serie,
                                                         Motivo, opcoes);
        } catch (const std::exception& e) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Erro no cancelamento da nota, motivo: ") + MensagemDe(e),
                                        nullptr, QStringLiteral("Operação Cancelada"));
        }
    }
    if (aposCancelar_)
        aposCancelar_();
}
