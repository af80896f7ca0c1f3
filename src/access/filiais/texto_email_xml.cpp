#include "access/filiais/texto_email_xml.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/funcoes.h"
#include "refdata/filiais/filiais_dao.h"

QString TextoEmailXML(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& Periodo)
{
    const auto filial = TFiliaisDao(Conexao).Busca(CodEmpresa);
    if (!filial)
        throw Exception(QStringLiteral("Filial não encontrada: ") + CodEmpresa);
    const QString razao = filial->GetRazaosocial();
    const QString cnpj = TFuncoes::FormatarCPFCNPJ(TFuncoes::SomenteNumeros(filial->GetCgc()));
    const QString branco = QStringLiteral(" ");
    const QStringList linhas = {
        QStringLiteral("Sr(a),"),
        branco,
        branco,
        QStringLiteral("Segue anexo as notas fiscais eletrônicas emitidas pela empresa ") + razao
            + QStringLiteral(", CNPJ ") + cnpj + QStringLiteral(", no período de ") + Periodo + u'.',
        branco,
        QStringLiteral("Obrigado pela preferência."),
        branco,
        QStringLiteral("Observação: Conforme a quantidade de notas fiscais emitidas no período, poderá receber um ou "
                       "mais e-mails."),
        branco,
        branco,
        QStringLiteral("Atenciosamente,"),
        branco,
        razao,
    };
    return linhas.join(QStringLiteral("\r\n"));
}
