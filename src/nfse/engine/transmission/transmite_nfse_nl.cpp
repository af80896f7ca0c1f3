#include "nfse/engine/transmission/transmite_nfse_nl.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "nfse/engine/common/espera_nfse.h"
#include "nfse/engine/common/funcoes_nfse.h"
#include "nfse/engine/common/log_nfse.h"
#include "nfse/engine/processing/leitura_resposta_cidade.h"
#include "nfse/engine/processing/processa_nfse_nl.h"
#include "nfe/exchange/retorno_certificado_a3.h"


#include <QCoreApplication>
#include <QDir>
#include <QFile>


namespace {

QString arquivoTrabalhoNL(const QString& Nome) { return QDir(FDiretorioXSDNFSe()).filePath(Nome); }

QString cabecalhoNL() { return arquivoTrabalhoNL(QStringLiteral("cabecalho_envio.xml")); }

QString comExtensaoNL(const QString& Arquivo, const QString& Extensao)
{
    QString nome = Arquivo;
    const qsizetype p = nome.lastIndexOf(QStringLiteral(".xml"));
    return p < 0 ? nome + Extensao : nome.replace(p, 4, Extensao);
}

}  // namespace

bool TclassTransmiteNFSeNL::FEnviaRPS(int Lote)
{
    TOperacaoTransmissao operacao;
    GetLogNFSe()->Debug(this, QStringLiteral("Inicializa FEnviaRPS: Lote: %1").arg(Lote));
    const QString resposta = arquivoTrabalhoNL(QStringLiteral("temp_retorno_loterps_%1.xml").arg(Lote));
    operacao.arquivos = {comExtensaoNL(resposta, QStringLiteral(".assinado-rps.assinado-lote.xml")),
                         comExtensaoNL(resposta, QStringLiteral(".assinado-rps.xml"))};
    try {
        const QString url = URLWebService(TipoAmbienteLote(Lote), EnvioLote);
        const bool a3 = FCertificadoA3NFSe(CodEmpresa());
        PMensagemProgressoNFSE(QStringLiteral("Efetuando pesquisa no banco"));
        const TLoteATransmitir lote = LoteATransmitir(Lote);
        const QString& loteTexto = lote.Lote;
        const QString& assinado = lote.Documento;

        const QString pedido = arquivoTrabalhoNL(QStringLiteral("temp_envio_loterps_") + loteTexto + ".xml");
        QDir().mkpath(FDiretorioXSDNFSe());
        PGravaArquivoTexto(pedido, assinado);
        GravaIniAssinador();
        PMensagemProgressoNFSE(a3 ? QStringLiteral("Assinando e transmitindo arquivo do Lote ") + loteTexto
                                  : QStringLiteral("Transmitindo arquivo do Lote ") + loteTexto);
        const QString comando =
            FComandoAssinadorNFSe(a3 ? QStringLiteral("enviocompleto") : QStringLiteral("envialoterps"),
                                  {url, cabecalhoNL(), pedido, resposta});
        // A stale answer would pass for the city's.
        PApagaArquivo(resposta);
        const QString saida = EnviaAteResponder(comando, resposta, a3, 3, 15000);
        if (!QFile::exists(resposta))
            throw Exception(QString::fromUtf8(kSemComunicacaoNFSe));
        PVerificaErroSimplificado(saida);
        GravaRetornoXML(Lote, resposta, QString());

        PMensagemProgressoNFSE(QStringLiteral("Processando arquivo de Retorno do Lote ") + loteTexto);
        TclassProcessaNFSENL processador(Conexao, CodEmpresa());
        processador.PProcessaRetornoEnvioLoteRPS(Lote);
        if (!processador.FVerificaAliquotaISS(CodEmpresa(), Lote).isEmpty())
            throw Exception(QStringLiteral("A alíquota de ISS referente ao código da atividade de NFSe vigente "
                                           "difere do cadastro no sistema."));
    } catch (const std::exception& e) {
        const QString motivo = MensagemDe(e);
        GetLogNFSe()->Erro(this, QStringLiteral("FEnviaRPS: Lote: %1: %2").arg(Lote).arg(motivo));
        if (motivo == QString::fromUtf8(kCanceladaUsuarioNFSe))
            throw Exception(motivo);
        throw Exception(QStringLiteral("Ao transmitir o lote, o seguinte erro foi encontrado: ") + motivo);
    }
    GetLogNFSe()->Debug(this, QStringLiteral("Finaliza FEnviaRPS: Lote: %1").arg(Lote));
    return true;
}

void TclassTransmiteNFSeNL::consulta(int Lote, const QString& Verbo, int Tipo, const QString& ArquivoConsulta,
                                     const QString& ArquivoResposta, const QString& Prefixo, bool Normaliza,
                                     bool Situacao)
{
    try {
        const QString url = URLWebService(TipoAmbienteLote(Lote), Tipo);
        const bool a3 = FCertificadoA3NFSe(CodEmpresa());
        PMensagemProgressoNFSE(QStringLiteral("Transmitindo arquivo de Consulta"));
        const QString comando = FComandoAssinadorNFSe(Verbo, {url, cabecalhoNL(), ArquivoConsulta, ArquivoResposta});
        if (!Situacao)
            GetLogNFSe()->Info(
                this, QStringLiteral("classTransmiteNFSeNL FConsultaLoteRPS: %1 Comando:%2").arg(Lote).arg(comando));
        PApagaArquivo(ArquivoResposta);
        const QString saida = FExecutaAssinadorNFSe(Conexao, CodEmpresa(), comando, a3);
        if (!Situacao)
            GetLogNFSe()->Info(
                this, QStringLiteral("classTransmiteNFSeNL FConsultaLoteRPS: %1 Retorno:%2").arg(Lote).arg(saida));
        PVerificaErroSimplificado(saida);
        if (Normaliza)
            if (const QString normal = NormalizaRetornoConsultaRps(saida); !normal.isEmpty())
                PGravaArquivoTexto(ArquivoResposta, normal);
        GravaRetornoXML(Lote, ArquivoResposta, QString());
    } catch (const std::exception& e) {
        const QString motivo = MensagemDe(e);
        if (Situacao)
            GetLogNFSe()->Erro(this,
                               QStringLiteral("Erro FConsultaSituacaoLoteRPS: Lote: %1: %2").arg(Lote).arg(motivo));
        else
            GetLogNFSe()->Erro(
                this, QStringLiteral("classTransmiteNFSeNL FConsultaLoteRPS: %1 Erro:%2").arg(Lote).arg(motivo));
        throw Exception(Prefixo + motivo);
    }
    PMensagemProgressoNFSE(QStringLiteral("Processando arquivo de Retorno do Lote"));
}

bool TclassTransmiteNFSeNL::FConsultaLoteRPS(int Lote, const QString& ArquivoConsulta)
{
    GetLogNFSe()->Debug(this, QStringLiteral("Inicializa FConsultaLoteRPS: Lote: %1").arg(Lote));
    const TOperacaoTransmissao operacao;
    consulta(Lote, QStringLiteral("consultalote"), ConsultaLote, ArquivoConsulta,
             arquivoTrabalhoNL(QStringLiteral("temp_resposta_lote_%1.xml").arg(Lote)),
             QStringLiteral("Erro ao Consultar Lote: "));
    TclassProcessaNFSENL(Conexao, CodEmpresa()).PProcessaRetornoConsLote(Lote);
    GetLogNFSe()->Debug(this, QStringLiteral("Finaliza FConsultaLoteRPS: Lote: %1").arg(Lote));
    return true;
}

bool TclassTransmiteNFSeNL::FConsultaNfseRPS(int Lote, const QString& ArquivoConsulta)
{
    GetLogNFSe()->Debug(this, QStringLiteral("Inicializa FConsultaNfseRPS: Lote: %1").arg(Lote));
    const TOperacaoTransmissao operacao;
    consulta(Lote, QStringLiteral("consultasituacaoNFSE_NL"), ConsultaRps, ArquivoConsulta,
             arquivoTrabalhoNL(QStringLiteral("temp_resposta_lote_%1.xml").arg(Lote)),
             QStringLiteral("Erro ao Consultar Lote: "), true);
    TclassProcessaNFSENL(Conexao, CodEmpresa()).PProcessaRetornoConsNfseRPS(Lote);
    GetLogNFSe()->Debug(this, QStringLiteral("Finaliza FConsultaNfseRPS: Lote: %1").arg(Lote));
    return true;
}

QString TclassTransmiteNFSeNL::NormalizaRetornoConsultaRps(const QString& Saida)
{
    return FNormalizaRetornoConsultaRpsNL(Saida);
}

bool TclassTransmiteNFSeNL::FConsultaSituacaoLoteRPS(int Lote, const QString& ArquivoConsulta)
{
    GetLogNFSe()->Debug(this, QStringLiteral("Inicializa FConsultaSituacaoLoteRPS: Lote: %1").arg(Lote));
    TOperacaoTransmissao operacao;
    const QString resposta = arquivoTrabalhoNL(QStringLiteral("temp_resposta_sit_%1.xml").arg(Lote));
    operacao.arquivos = {resposta};
    consulta(Lote, QStringLiteral("consultasituacao"), ConsultaLote, ArquivoConsulta, resposta,
             QStringLiteral("Erro ao Consultar situação do Lote: "), false, true);
    TclassProcessaNFSENL(Conexao, CodEmpresa()).PProcessaRetornoConsSit(Lote);
    GetLogNFSe()->Debug(this, QStringLiteral("Finaliza FConsultaSituacaoLoteRPS: Lote: %1").arg(Lote));
    return true;
}

bool TclassTransmiteNFSeNL::ProcessaConsultaLoteRPS(int Lote, const QString& ArquivoRetorno)
{
    GetLogNFSe()->Debug(this, QStringLiteral("Inicializa ProcessaConsultaLoteRPS: Lote: %1").arg(Lote));
    const TOperacaoTransmissao operacao;
    try {
        GravaRetornoXML(Lote, ArquivoRetorno, QString());
    } catch (const std::exception& e) {
        GetLogNFSe()->Info(this, QStringLiteral("FConsultaLoteRPS: %1 Erro:%2").arg(Lote).arg(MensagemDe(e)));
        throw Exception(QStringLiteral("Erro ao processar Consulta Lote: ") + MensagemDe(e));
    }
    PMensagemProgressoNFSE(QStringLiteral("Processando arquivo de Retorno do Lote"));
    TclassProcessaNFSENL(Conexao, CodEmpresa()).PProcessaRetornoConsLote(Lote);
    GetLogNFSe()->Debug(this, QStringLiteral("Finaliza ProcessaConsultaLoteRPS: Lote: %1").arg(Lote));
    return true;
}

bool TclassTransmiteNFSeNL::FCancelaNFSe(const QString& NumeroNFSe, const QString& NumNF, const QString& SerieNF,
                                         const QString& ArquivoPedido)
{
    TOperacaoTransmissao operacao;
    GetLogNFSe()->Debug(this, QStringLiteral("Inicializa FCancelaNFSe: NumNF: ") + NumNF);
    const QString resposta = arquivoTrabalhoNL(QStringLiteral("temp_resposta_sit_") + NumeroNFSe + ".xml");
    operacao.arquivos = {resposta};
    try {
        const QString url = URLWebService(TipoAmbienteNFSe(NumeroNFSe, NumNF, SerieNF), Cancelamento);
        const bool a3 = FCertificadoA3NFSe(CodEmpresa());
        GravaIniAssinador();
        PMensagemProgressoNFSE(a3 ? QStringLiteral("Assinando e transmitindo arquivo de Cancelamento")
                                  : QStringLiteral("Transmitindo arquivo de Cancelamento"));
        const QString comando =
            FComandoAssinadorNFSe(a3 ? QStringLiteral("cancelamentocompleto") : QStringLiteral("cancela"),
                                  {url, cabecalhoNL(), ArquivoPedido, resposta});
        PApagaArquivo(resposta);
        const QString saida = FExecutaAssinadorNFSe(Conexao, CodEmpresa(), comando, a3);
        PGravaRetornoTexto(resposta, saida);
        const QString a3Mensagem = TTrataRetornoCertificadoA3(Conexao, resposta, CodEmpresa()).RetornaMensagem();
        if (!a3Mensagem.isEmpty())
            throw Exception(a3Mensagem);
        PVerificaErroSimplificado(saida);
    } catch (const std::exception& e) {
        const QString motivo = MensagemDe(e);
        GetLogNFSe()->Erro(this, QStringLiteral("FCancelaNFSe: NumNF: ") + NumNF + QStringLiteral(": ") + motivo);
        throw Exception(QStringLiteral("Erro ao solicitar cancelamento de NFS-e: ") + motivo);
    }
    PMensagemProgressoNFSE(QStringLiteral("Processando arquivo de Retorno do cancelamento de NFS-e"));
    TclassProcessaNFSENL(Conexao, CodEmpresa()).PProcessaRetornoCancelamentoNFSe(NumeroNFSe, NumNF, resposta, SerieNF);
    GetLogNFSe()->Debug(this, QStringLiteral("Finaliza FCancelaNFSe: NumNF: ") + NumNF);
    return true;
}
