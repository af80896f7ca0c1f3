/*
 * Settles two questions about the issuing branch before a document is built: which tax regime code
 * applies, and what its registers still lack for an NFS-e. Both answers are worked out from the
 * branch register first and the billing parameters second, on the caller's connection and without
 * writing anything. The gaps are gathered into one text instead of stopping at the first, so the
 * user sees them together.
 */
#include "model/fiscal/emissao/dados_emissao_filial.h"

#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "core/texto/preenchimento.h"
#include "params/faturamento/paranfe.h"
#include "params/faturamento/paranfse.h"
#include "params/parametros_bo.h"
#include "refdata/localidades/cidades.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"

namespace {

// Shared by the hints and by the closing step of FValidaCadastrosNFSe, which recognises the last
// hint by this exact ending; a hint ended differently would keep its ";".
const QString kFimLinha = QStringLiteral(";\r\n");

}  // namespace

QString TDadosEmissaoFilial::FRetornaCRT(TSQLConnection* Conexao, const QString& CodEmpresa)
{
    const QString regime = TFiliaisDao(Conexao).RetornaRegimeTributario(CodEmpresa).trimmed();

    if (regime == QLatin1String("P") || regime == QLatin1String("R"))
        return QStringLiteral("3");
    const std::unique_ptr<TParametrosBO> parametros = TParametrosBO::NovaInstancia(Conexao);
    if (regime == QLatin1String("S")) {
        // The sub-limit is asked of the logged branch, the one issuing.
        const QString sublimite = parametros->BuscaParanfe(TSessao::get()->CodigoFilial())->GetCodregtribut();
        // Only an exact "2" counts as above the sub-limit; an empty or other value gives "1".
        return sublimite == QLatin1String("2") ? QStringLiteral("2") : QStringLiteral("1");
    }
    return parametros->BuscaParanfe(CodEmpresa)->GetCodregtribut();
}

QString TDadosEmissaoFilial::FValidaCadastrosNFSe(TSQLConnection* Conexao, const QString& CodEmpresa)
{
    const QString filial = FStrZero(CodEmpresa, 2);
    const std::unique_ptr<TFiliais> cadastro = TFiliaisDao(Conexao).Busca(filial);
    QString mensagens;
    QString codCidade, numero, cnae, municipio, nomeCidade;
    // A missing branch does not end the check: the fields stay empty, so the city, municipality
    // and street number hints are added too.
    if (!cadastro) {
        mensagens += QStringLiteral(" - Filial não cadastrada;");
    } else {
        codCidade = cadastro->GetCodcidade();
        numero = cadastro->GetNumero();
        cnae = cadastro->GetCodcnae();
        if (const TCidades* cidade = cadastro->GetCidade()) {
            municipio = cidade->GetCodmunicipio();
            nomeCidade = cidade->GetCidade();
        }
    }

    if (codCidade.isEmpty())
        mensagens += QStringLiteral(" - Informar a cidade no cadastro de filiais") + kFimLinha;
    if (municipio.trimmed().isEmpty())
        mensagens += QStringLiteral(" - Informar código do município da filial no cadastro de cidades, código cidade '") +
                     codCidade + QLatin1Char('\'') + kFimLinha;
    if (nomeCidade.trimmed().isEmpty())
        mensagens += QStringLiteral(" - Informar nome do município da filial no cadastro de cidades") + kFimLinha;
    if (numero.isEmpty())
        mensagens += QStringLiteral(" - Informar número do logradouro no cadastro de filiais") + kFimLinha;

    const std::unique_ptr<TParanfse> paranfse = TParametrosBO::NovaInstancia(Conexao)->BuscaParanfse(filial);
    // Without NFS-e parameters the environment is empty and the CNAE is not asked for.
    const QString ambiente = paranfse ? paranfse->GetTipoambiente() : QString();
    if (ambiente == QLatin1String("1") || ambiente == QLatin1String("2")) {
        if (cnae.isEmpty())
            mensagens += QStringLiteral(" - Informar código de Classificação Nacional de Atividades "
                                        "Econômicas(CNAE) no cadastro de filiais") +
                         kFimLinha;
        else if (cnae.length() != 6 && cnae.length() != 7)
            mensagens += QStringLiteral(" - Código CNAE deverá ter 6 ou 7 caracteres, altere no cadastro de filiais") +
                         kFimLinha;
    }

    // Cuts the three characters of the last ending and puts a full stop in place of the semicolon,
    // so two hints end in ";" and "." respectively. An empty text passes through unchanged.
    if (mensagens.endsWith(kFimLinha))
        mensagens = mensagens.left(mensagens.size() - kFimLinha.size()) + QStringLiteral(".\r\n");
    return mensagens;
}
