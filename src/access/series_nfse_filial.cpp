#include "access/series_nfse_filial.h"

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
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral(" SELECT * FROM FILIAISSERIESERVICO WHERE CODEMPRESA =:PCodEmpresa ");
    q.ParamByName(QStringLiteral("PCodEmpresa")).SetAsString(CodEmpresa);
    QStringList lidas;
    q.Open();
    for (; !q.Eof(); q.Next())
        lidas << q.FieldByName(QStringLiteral("SERIE")).AsString().trimmed();
    q.Close();
    QStringList series;
    for (const QString& letra : Letras())
        if (lidas.contains(letra))
            series << letra;
    return series;
}

void TSeriesNFSeFilial::Grava(const QString& CodEmpresa, const QStringList& Series, bool Inclusao)
{
    try {
        TSQLQuery exclui(conexao_);
        exclui.SQL() << QStringLiteral(" DELETE FROM FILIAISSERIESERVICO WHERE CODEMPRESA =:PCodEmpresa ");
        exclui.ParamByName(QStringLiteral("PCodEmpresa")).SetAsString(CodEmpresa);
        exclui.ExecSQL();
        for (const QString& letra : Letras()) {
            if (!Series.contains(letra))
                continue;
            TSQLQuery inclui(conexao_);
            inclui.SQL() << QStringLiteral(
                " INSERT INTO FILIAISSERIESERVICO ( CODEMPRESA, SERIE ) VALUES ( :PCodEmpresa, :PSerie )");
            inclui.ParamByName(QStringLiteral("PCodEmpresa")).SetAsString(CodEmpresa);
            inclui.ParamByName(QStringLiteral("PSerie")).SetAsString(letra);
            inclui.ExecSQL();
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
