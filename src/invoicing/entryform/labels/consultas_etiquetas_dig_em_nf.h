#pragma once

#include "invoicing/entryform/labels/consulta_modelo_etiqueta.h"

#include <QList>
#include <QPair>
#include <QString>
#include <optional>

class TSQLConnection;

// The reads of the volume labels and the order printing: the invoice label
// models (CONFIGETIQUETA, TABELA "N"), the default label's invoice columns,
// the customer's address on a label and the copies of the order printout.
// Each runs on the connection given (the caller's) and only hands back what
// it read.
namespace digEmNf {

// The invoice label models, code and name, by name.
QList<QPair<QString, QString>> ModelosEtiquetaNF(TSQLConnection* Conexao);
// The invoice label model whose code matches Codigo (LIKE); the first by
// name for an empty Codigo. None without one.
struct TModeloEtiquetaNF {
    QString Codigo;
    QString Nome;
    QString Comando;
};
std::optional<TModeloEtiquetaNF> ModeloEtiquetaNF(TSQLConnection* Conexao, const QString& Codigo);
// The fields (no row) of the default label's invoice columns: number,
// series, issue date and volumes.
TConsultaModeloEtiqueta::TResultado CamposEtiquetaPadrao(TSQLConnection* Conexao);

// The customer's name, address, district and state with the name of its
// city; empty texts for an unknown customer.
struct TEnderecoEtiqueta {
    QString Nome, Endereco, Bairro, Cidade, Estado;
};
TEnderecoEtiqueta EnderecoEtiqueta(TSQLConnection* Conexao, const QString& CodCliente);

// The copies the order printout's layout (TABULAPD "Numero de Copias")
// asks for; none without that line.
std::optional<int> CopiasImpressaoPedido(TSQLConnection* Conexao);

}  // namespace digEmNf
