#include "shell/pesquisa/pesquisa_projeto.h"

#include <QDateTime>

TCondicaoSQL FConsultaProjetos(const QString& CodEmpresa, const QString& Nome, const QString& CodCliente,
                               const QString& CodVendedor, const QDate& Inicio, const QDate& Fim)
{
    TCondicaoSQL c(QStringLiteral(
        "SELECT projetoc.*, Cliente.Nome As NomeCliente, Vendend.nome as NomeVendedor FROM projetoc "
        "INNER JOIN cliente ON cliente.codcliente = projetoc.codcliente "
        "LEFT JOIN Vendend ON Vendend.codvendedor = projetoc.codvendedor "
        "WHERE projetoc.codempresa = :PCODEMPRESA"));
    c.Parametros.append({QStringLiteral("PCODEMPRESA"), CodEmpresa});
    if (!Nome.isEmpty()) {
        c.Texto += QStringLiteral(" AND upper(projetoc.nome) = :PNOME");
        c.Parametros.append({QStringLiteral("PNOME"), Nome.toUpper()});
    }
    if (!CodCliente.isEmpty()) {
        c.Texto += QStringLiteral(" AND projetoc.codcliente = :PCODCLIENTE");
        c.Parametros.append({QStringLiteral("PCODCLIENTE"), CodCliente});
    }
    if (!CodVendedor.isEmpty()) {
        c.Texto += QStringLiteral(" AND projetoc.codvendedor = :PCODVENDEDOR");
        c.Parametros.append({QStringLiteral("PCODVENDEDOR"), CodVendedor});
    }
    if (Inicio.isValid() && Fim.isValid()) {
        c.Texto += QStringLiteral(" AND projetoc.datainicio >= :PDATAINI AND projetoc.datafim <= :PDATAFIM");
        c.Parametros.append({QStringLiteral("PDATAINI"), QDateTime(Inicio, QTime(0, 0))});
        c.Parametros.append({QStringLiteral("PDATAFIM"), QDateTime(Fim, QTime(0, 0))});
    }
    c.Texto += QStringLiteral(" ORDER BY projetoc.codproj");
    return c;
}
