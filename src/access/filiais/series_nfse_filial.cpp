#include "access/filiais/series_nfse_filial.h"

#include "access/filiais/filiaisserieservico_dao.h"

#include "core/db/custom_connection.h"
#include "core/db/sql_query.h"
#include "core/esquema/gen_pdv.h"
#include "params/faturamento/paranfse.h"
#include "params/parametros_bo.h"

const QStringList& TSeriesNFSeFilial::Letras()
{
    static const QStringList letras = [] {
        QStringList l;
        for (char c = 'A'; c <= 'Z'; ++c)
            if (c != 'D' && c != 'U')
                l << QString(QLatin1Char(c));
        return l;
    }();
    return letras;
}

QStringList TSeriesNFSeFilial::Le(const QString& CodEmpresa)
{
    const QStringList lidas = TFiliaisserieservicoDao(conexao_).Series(CodEmpresa);
    QStringList series;
    for (const QString& letra : Letras())
        if (lidas.contains(letra))
            series << letra;
    return series;
}

void TSeriesNFSeFilial::Grava(const QString& CodEmpresa, const QStringList& Series, bool Inclusao)
{
    try {
        TFiliaisserieservicoDao dao(conexao_);
        dao.ExcluiDaFilial(CodEmpresa);
        for (const QString& letra : Letras()) {
            if (!Series.contains(letra))
                continue;
            dao.Inclui(CodEmpresa, letra);
        }
        TGenPDV generators(conexao_);
        const QString nome = TGenPDV::NomeGeneratorFilial(kPrefixoGenerator, CodEmpresa).toUpper();
        if (!generators.CriarGenerator(nome) && Inclusao)
            generators.AtualizarGenerator(nome, 0, true);
    } catch (const std::exception& e) {
        throw ESeriesNFSeFilial(QStringLiteral("Problemas ao inserir a Séries de Serviço da Filial.\rMotivo: ") +
                                MensagemDe(e));
    }
}

bool TSeriesNFSeFilial::FFilialUtilizaNFSe(const QString& CodEmpresa)
{
    TParametrosBO* parametros = TParametrosBO::getInstancia();
    if (!parametros->ExisteParanfse())
        return false;
    const auto paranfse = TParanfseDao(parametros->Conexao()).Busca(CodEmpresa);
    return paranfse && !paranfse->GetTipoambiente().trimmed().isEmpty();
}
