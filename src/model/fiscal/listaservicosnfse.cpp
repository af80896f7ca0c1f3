/*
 * Looks up an NFS-e service in the table LISTASERVICOSNFSE by activity, service list code and
 * city. The constructor names the table for the base DAO, and the lookup hands its condition to
 * the inherited Primeiro.
 */
#include "model/fiscal/listaservicosnfse.h"

TListaservicosnfseDao::TListaservicosnfseDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("LISTASERVICOSNFSE"))
{
}

std::unique_ptr<TListaservicosnfse> TListaservicosnfseDao::RetornaServico(const QString& Codigoatividade,
                                                                         const QString& Codigolistaservico,
                                                                         const QString& Codmunicipio)
{
    // The three conditions are joined by AND. Each placeholder name in the text must have its
    // entry in the list.
    return Primeiro(TCondicaoSQL(QStringLiteral("CODIGOATIVIDADE = :CODIGOATIVIDADE "
                                                "AND CODIGOLISTASERVICO = :CODIGOLISTASERVICO "
                                                "AND CODMUNICIPIO = :CODMUNICIPIO"),
                                 {{QStringLiteral("CODIGOATIVIDADE"), Codigoatividade},
                                  {QStringLiteral("CODIGOLISTASERVICO"), Codigolistaservico},
                                  {QStringLiteral("CODMUNICIPIO"), Codmunicipio}}));
}
