#include "model/estoque/movimento/mvgeral_dao.h"

#include "core/db/sql_query.h"

TMvgeralDao::TMvgeralDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("MVGERAL"),
                 {QStringLiteral("CODEMPRESA"), QStringLiteral("CODPROD"), QStringLiteral("CODGRADE"),
                  QStringLiteral("DT_MOVIMENTO"), QStringLiteral("TIPOAGENTE"), QStringLiteral("CODIGOAGENTE"),
                  QStringLiteral("TIPOMOV"), QStringLiteral("DOCUMENTO"), QStringLiteral("SEQUENCIA"),
                  QStringLiteral("ID_ITEM")})
{
}

QString TMvgeralDao::RetornaSelect()
{
    return QStringLiteral("Select * From Mvgeral");
}

std::unique_ptr<TColMvgeral> TMvgeralDao::RetornarLista(const TCondicaoSQL& Where)
{
    QString texto = RetornaSelect();
    if (!Where.Texto.trimmed().isEmpty())
        texto += QLatin1Char('\n') + Where.Texto;
    auto lista = std::make_unique<TColMvgeral>();
    Acrescentar(*lista, Consulta(texto, Where));
    if (lista->Count() == 0)
        return nullptr;
    return lista;
}

std::unique_ptr<TMvgeral> TMvgeralDao::RetornaUltimoMovimento(const QString& CodProd, const QString& CodGrade,
                                                               const QString& CodEmpresa, const QString& TipoMov,
                                                               const QString& TipoAgente,
                                                               const QDateTime& Dt_Movimento)
{
    // The day alone: a movement is stored on its day, so one of that day
    // counts whatever the time of the date given.
    TCondicaoSQL onde(QStringLiteral("SELECT FIRST 1 * FROM MVGERAL WHERE CODPROD = :CODPROD AND CODGRADE = :CODGRADE "
                                     "AND DT_MOVIMENTO <= :DT_MOVIMENTO"),
                      {{QStringLiteral("CODPROD"), CodProd},
                       {QStringLiteral("CODGRADE"), CodGrade},
                       {QStringLiteral("DT_MOVIMENTO"), QDateTime(Dt_Movimento.date(), QTime(0, 0))}});
    const auto filtrar = [&onde](const char* Coluna, const QString& Valor) {
        if (Valor.isEmpty())
            return;
        const QString coluna = QLatin1String(Coluna);
        onde.Texto += QStringLiteral(" AND %1 = :%1").arg(coluna);
        onde.Parametros.append({coluna, Valor});
    };
    filtrar("TIPOAGENTE", TipoAgente);
    filtrar("TIPOMOV", TipoMov);
    filtrar("CODEMPRESA", CodEmpresa);
    onde.Texto += QStringLiteral(" ORDER BY DT_MOVIMENTO DESC, SEQUENCIA DESC");

    std::unique_ptr<TMvgeral> movimento;
    Percorrer(Consulta(onde.Texto, onde), db::ColunaAusente::Erro, [&](const db::TLeitorModelo& l) {
        movimento.reset(l.Novo<TMvgeral>());
        return false;
    });
    return movimento;
}

bool TMvgeralDao::ExisteMovimentoGrades(const QString& CodProd, const QStringList& Grades)
{
    if (Grades.isEmpty())
        return false;
    TCondicaoSQL consulta(QString(), {{QStringLiteral("CODPROD"), CodProd}});
    QStringList marcas;
    for (int i = 0; i < Grades.size(); ++i) {
        const QString nome = QStringLiteral("GRADE%1").arg(i);
        marcas << QLatin1Char(':') + nome;
        consulta.Parametros.append({nome, Grades.at(i)});
    }
    consulta.Texto = QStringLiteral(" Select FIRST 1 * From MvGeral Where CodProd = :CODPROD And CodGrade In(%1)")
                         .arg(marcas.join(QStringLiteral(", ")));
    TSQLQuery& q = Consulta(consulta.Texto, consulta);
    q.Open();
    const bool existe = !q.IsEmpty();
    q.Close();
    return existe;
}
