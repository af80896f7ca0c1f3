#include "nfe/danfe/danfe_envio_nfe.h"

#include "core/conexao/transacoes.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "nfe/danfe/danfe_bo.h"
#include "nfe/exchange/troca_interna_nfe.h"
#include "nfe/generator/gerar_xml_nfe.h"
#include "nfe/send/status_envio_nfe.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paranfe.h"
#include "params/parametros_bo.h"

#include <QFile>
#include <QFileInfo>

using G = TClassGerarXmlNfe;

void TClassGerarXmlNfe::PGravarDanfeImpresso(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumNF,
                                             const QString& Serie)
{
    PIniciaTransacao(Conexao, 1);
    try {
        TSQLQuery q(Conexao);
        q.SQL() << QStringLiteral("UPDATE COMPLNFE SET IMPDANFE = 'S'") + trocaNFe::kChaveComplNFe;
        trocaNFe::chaveComplNFe(q, CodEmpresa, NumNF, Serie);
        q.ExecSQL();
        PConfirmaTransacao(Conexao, 1);
    } catch (const std::exception& e) {
        PCancelaTransacao(Conexao, 1);
        throw Exception(QStringLiteral("Erro ao gravar status. Motivo: %1").arg(MensagemDe(e)));
    }
}

QString TDanfeEnvioNFe::FGerarDanfe(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumNF,
                                    const QString& Serie, bool Imprimir, bool Email, bool ImpressaoDireta, int Copias)
{
    (void)ImpressaoDireta;
    const auto mostrar = [](const QString& Texto) {
        if (IStatusEnvioNFe* janela = janelaStatusNFe())
            janela->AtualizaMensagem(Texto);
    };
    QString pdf;
    const auto apagarPdf = [&] {
        if (!pdf.isEmpty())
            QFile::remove(pdf);
    };
    try {
        const auto p = TParametrosBO::get(Conexao)->RetornaParanfe(CodEmpresa);
        const bool enviaPdf = p->GetEnviopdf().trimmed() == QLatin1String("S");
        TSQLQuery q(Conexao);
        q.SQL() << QStringLiteral("SELECT CODOPER FROM NFSAIDC WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF = :PNUMNF AND "
                                  "SERIE = :PSERIE");
        q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
        q.ParamByName(QStringLiteral("PNUMNF")).SetAsString(NumNF.trimmed());
        q.ParamByName(QStringLiteral("PSERIE")).SetAsString(Serie.trimmed());
        q.Open();
        if (q.Eof())
            throw Exception(QStringLiteral("Nota Fiscal ") + NumNF
                            + QStringLiteral(" não encontrada na base de dados para geração do DANFE."));
        const QString codOper = q.FieldByName(QStringLiteral("CODOPER")).AsString();
        q.Close();
        bool ref = false;
        if (const auto op = TCdopercDaoImpl(Conexao).BuscaPorCodigo(codOper)) {
            const QString tipo = G::FTipoAjusteOperacao(*op).trimmed();
            ref = tipo == QLatin1String("1") || tipo == QLatin1String("2");
        }
        // The PDF is named by the note's number, where the e-mail looks for it.
        QString trabalho;
        const auto comArquivoDanfe = [&](const std::function<void(const QString&)>& Fazer) {
            G::FGerarArquivoDanfe(Conexao, CodEmpresa, NumNF, Serie, trabalho);
            pdf = QFileInfo(trabalho).path() + QLatin1Char('/') + NumNF.trimmed() + QStringLiteral(".pdf");
            struct TApaga {
                QString a;
                ~TApaga() { QFile::remove(a); }
            } apaga{trabalho};
            Fazer(trabalho);
        };
        if (Imprimir) {
            mostrar(QStringLiteral("Gerando DANFE."));
            comArquivoDanfe([&](const QString& Xml) {
                TDanfeBO::PImprimir(Conexao, Xml, CodEmpresa, NumNF, Serie, ref, Copias);
                if (enviaPdf)
                    TDanfeBO::PGerarPdf(Conexao, Xml, CodEmpresa, NumNF, Serie, ref, pdf);
            });
            G::PGravarDanfeImpresso(Conexao, CodEmpresa, NumNF, Serie);
        }
        if (Email) {
            if (!Imprimir && enviaPdf)
                comArquivoDanfe([&](const QString& Xml) {
                    TDanfeBO::PGerarPdf(Conexao, Xml, CodEmpresa, NumNF, Serie, ref, pdf);
                });
            QString distribuicao;
            G::FGerarArquivoDistribuicao(Conexao, CodEmpresa, NumNF, Serie, distribuicao);
            mostrar(QStringLiteral("Enviando e-mail."));
            struct TApaga {
                QString a;
                ~TApaga() { QFile::remove(a); }
            } apaga{distribuicao};
            G::FEnviarEmailNFe(Conexao, CodEmpresa, NumNF, Serie, distribuicao, false, false);
        }
    } catch (const std::exception& e) {
        apagarPdf();
        return MensagemDe(e);
    }
    apagarPdf();
    return QString();
}
