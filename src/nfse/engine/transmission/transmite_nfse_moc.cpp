#include "nfse/engine/transmission/transmite_nfse_moc.h"

#include "core/funcoes/excecao.h"
#include "nfse/engine/common/funcoes_nfse.h"
#include "nfse/engine/processing/processa_nfse_bh.h"
#include "nfse/engine/processing/processa_nfse_moc.h"

#include <QDir>
#include <QFile>

namespace {

QString arquivoTrabalhoMOC(const QString& Nome) { return QDir(FDiretorioXSDNFSe()).filePath(Nome); }


}  // namespace

bool TClassTransmiteNFSeMOC::FEnviaRPS(int Lote)
{
    TOperacaoTransmissao fim;
    try {
        const QString url = URLWebService(TipoAmbienteLote(Lote), 0);
        const bool a3 = FCertificadoA3NFSe(CodEmpresa());
        PMensagemProgressoNFSE(QStringLiteral("Efetuando pesquisa no banco"));
        const TLoteATransmitir lote = LoteATransmitir(Lote);
        const QString pedido = arquivoTrabalhoMOC(QStringLiteral("temp_envio_loterps_") + lote.Lote + ".xml");
        const QString resposta = arquivoTrabalhoMOC(QStringLiteral("temp_retorno_loterps_") + lote.Lote + ".xml");
        fim.arquivos = {pedido, resposta};
        QDir().mkpath(FDiretorioXSDNFSe());
        PGravaArquivoTexto(pedido, lote.Documento);
        GravaIniAssinador();
        PMensagemProgressoNFSE(QStringLiteral("Transmitindo arquivo do Lote ") + lote.Lote);
        const QString comando = FComandoAssinadorNFSe(
            QStringLiteral("envialoterps"),
            {url, arquivoTrabalhoMOC(QStringLiteral("cabecalho_envio.xml")), pedido, resposta});
        // A stale answer would pass for the city's.
        PApagaArquivo(resposta);
        QString saida;
        try {
            saida = EnviaAteResponder(comando, resposta, a3, 10, 15000);
        } catch (const std::exception&) {
            // The smart card's own answer ends the send as the user's.
            throw Exception(QString::fromUtf8(kCanceladaUsuarioNFSe));
        }
        if (!QFile::exists(resposta))
            throw Exception(QStringLiteral("Não houve comunicação com a prefeitura."));
        PVerificaErroSimplificado(saida);
        GravaRetornoXML(Lote, resposta, QString());
        PMensagemProgressoNFSE(QStringLiteral("Processando arquivo de Retorno do Lote ") + lote.Lote);
        TClassProcessaNFSeBH(Conexao, CodEmpresa()).PProcessaRetornoEnvioLoteRPS(Lote);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ao transmitir o lote, o seguinte erro foi encontrado: ") + MensagemDe(e));
    }
    return true;
}

bool TClassTransmiteNFSeMOC::FCancelaNFSe(const QString& NumeroNFSe, const QString& NumNF, const QString& SerieNF,
                                          const QString& ArquivoPedido)
{
    TOperacaoTransmissao fim;
    const QString resposta = arquivoTrabalhoMOC(QStringLiteral("temp_resposta_sit_") + NumeroNFSe + ".xml");
    fim.arquivos = {resposta};
    try {
        const QString url = URLWebService(TipoAmbienteNFSe(NumeroNFSe, NumNF, SerieNF), 0);
        const bool a3 = FCertificadoA3NFSe(CodEmpresa());
        GravaIniAssinador();
        PMensagemProgressoNFSE(a3 ? QStringLiteral("Assinando e transmitindo arquivo de Cancelamento")
                                  : QStringLiteral("Transmitindo arquivo de Cancelamento"));
        const QString comando = FComandoAssinadorNFSe(
            a3 ? QStringLiteral("cancelamentocompleto") : QStringLiteral("cancela"),
            {url, arquivoTrabalhoMOC(QStringLiteral("cabecalho_envio.xml")), ArquivoPedido, resposta});
        PApagaArquivo(resposta);
        PVerificaErroSimplificado(FExecutaAssinadorNFSe(Conexao, CodEmpresa(), comando, a3));
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Erro ao solicitar cancelamento de NFS-e: ") + MensagemDe(e));
    }
    PMensagemProgressoNFSE(QStringLiteral("Processando arquivo de Retorno do cancelamento de NFS-e"));
    TClassProcessaNFSeMOC(Conexao, CodEmpresa()).PProcessaRetornoCancelamentoNFSe(NumeroNFSe, NumNF, resposta, SerieNF);
    return true;
}
