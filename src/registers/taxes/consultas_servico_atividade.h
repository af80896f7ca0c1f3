#pragma once

#include "registers/taxes/servico_atividade.h"

#include <QList>
#include <QString>
#include <optional>

class TCustomConnection;

// What the service × activity code screen reads of products, groups,
// cities and the municipalities' service lists, on the connection given;
// failures pass unchanged.
class TConsultasServicoAtividade {
public:
    explicit TConsultasServicoAtividade(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The product (every product when CodProd is empty) with its group and
    // subgroup; only service products (type "S") when SomenteServicos.
    // Marcado is left empty.
    QList<TServicoMarcavel> Servicos(const QString& CodProd, bool SomenteServicos);
    // The product's links, each with its city and its activity's
    // description, list item description and rate (0 when none); CodProd
    // holds the product code.
    QList<TServAtividade> Atividades(const QString& CodProd);
    // The city of that code, when it has a municipality code.
    std::optional<TCidadeMunicipio> Cidade(const QString& CodCidade);
    // Every city that has a municipality code.
    QList<TCidadeMunicipio> Cidades();
    // The municipality's activities of that code (all of them when the code
    // is empty).
    QList<TAtividadeMunicipio> AtividadesDoMunicipio(const QString& CodMunicipio, const QString& CodAtividade = {});

private:
    TCustomConnection* conexao_;
};
