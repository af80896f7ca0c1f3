#pragma once

#include "core/db/coluna_modelo.h"
#include "core/db/dao_tabela.h"

#include <QMetaType>
#include <QString>
#include <memory>
#include <optional>

// One service of a city's service list for service invoices: one
// LISTASERVICOSNFSE row (activity, list item, ISS rate, exemption).
class TListaservicosnfse {
    Q_GADGET
    MOVANTA_COLUNA(QString, Codmunicipio, {})
    MOVANTA_COLUNA(QString, Codigoatividade, {})
    MOVANTA_COLUNA(QString, Descricaoatividade, {})
    MOVANTA_COLUNA(QString, Codigolistaservico, {})
    MOVANTA_COLUNA(QString, Descricaolistaservico, {})
    MOVANTA_COLUNA(double, Aliquotaiss, 0)
    MOVANTA_COLUNA(QString, Isento, {})
    MOVANTA_COLUNA(QString, Solicita_Art_Cei, {})
};

// LISTASERVICOSNFSE on the connection given (not owned).
class TListaservicosnfseDao : public db::TDaoModelo<TListaservicosnfse> {
public:
    explicit TListaservicosnfseDao(TCustomConnection* Conexao);

    // The city's service of that activity and list item, or nullptr.
    std::unique_ptr<TListaservicosnfse> RetornarListaServico(const QString& Codigoatividade,
                                                             const QString& Codigolistaservico,
                                                             const QString& Codmunicipio);
    // The service of the product's activity in the municipality of the
    // branch's city, or in that of the city given; nullptr when none (the
    // first row the server gives when several match). Failures raise
    // "Erro ao obter aliquota de ISS: " + carriage return + the cause.
    std::unique_ptr<TListaservicosnfse> RetornarPorProdutoFilial(const QString& CodProd, const QString& CodEmpresa);
    std::unique_ptr<TListaservicosnfse> RetornarPorProdutoCidade(const QString& CodProd, const QString& CodCidade);
    // The activity and list item of an imported service, with the ISS rate
    // and the city: written over the row of the two codes, or a new one.
    void GravaImportado(const QString& Codigoatividade, const QString& Codigolistaservico,
                        const QString& Descricaoatividade, double Aliquotaiss, const QString& Descricaolistaservico,
                        const QString& Codmunicipio);

    // ALIQUOTAISS of the activity in the city; none without a row.
    std::optional<double> Aliquota(const QString& CodigoAtividade, const QString& CodMunicipio);
    void GravaAliquota(const QString& CodigoAtividade, const QString& CodMunicipio, double Aliquota);
    // ALIQUOTAISS (as text) of the first row of the service item, activity
    // and city; empty without one.
    QString AliquotaDoServico(const QString& Item, const QString& Atividade, const QString& Municipio);

private:
    std::unique_ptr<TListaservicosnfse> porProduto(const QString& Origem, const QString& Condicao,
                                                   const QString& Parametro, const QString& Valor,
                                                   const QString& CodProd);
};
