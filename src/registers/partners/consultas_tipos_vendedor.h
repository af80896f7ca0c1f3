#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantHash>

#include <optional>

class TCustomConnection;

// A seller as a look-up list of the seller register holds it.
struct TVendedorDaLista {
    QString Codigo;
    QString Nome;
};

// What the seller register's types and links read: the supervisor and
// responsible-seller lists, the responsible seller's links and agents, the
// supervisor chain, the supplier and the telephony tables. Every value is
// bound; nothing here writes.
class TConsultasTiposVendedor {
public:
    explicit TConsultasTiposVendedor(TCustomConnection* Conexao) : conexao_(Conexao) {}

    // The sellers of type "S" or "R", in code order.
    QList<TVendedorDaLista> Supervisores();
    // The sellers that are not agents, the one of that code left out.
    QList<TVendedorDaLista> Responsaveis(const QString& CodVendedor);

    // The responsible seller's links number: none when the seller does not
    // exist, an invalid QVariant inside when it has no limit.
    std::optional<QVariant> LinksDoResponsavel(const QString& CodResponsavel);
    // How many sellers other than Exceto have that responsible seller.
    int QuantidadePrepostos(const QString& CodResponsavel, const QString& Exceto);
    // Whether some seller has that responsible seller.
    bool TemPrepostos(const QString& CodResponsavel);

    // The supervisor of the seller (trimmed); none when there is no such
    // seller.
    std::optional<QString> SupervisorDe(const QString& CodVendedor);
    // The stored type of the seller ("" when none or no such seller).
    QString TipoGravado(const QString& CodVendedor);

    // Whether one of the telephony tables is in the database (the catalogue
    // asked once per connection).
    bool ExisteTabelasTelefonia();

    // The supplier's name; none when there is no supplier of that code.
    std::optional<QString> NomeFornecedor(const QString& CodFornec);
    // The supplier's name, person type, document, address, district, city,
    // postal code, state, phone, e-mail and state registration (empty when
    // none).
    QVariantHash DadosFornecedor(const QString& CodFornec);

private:
    TCustomConnection* conexao_;
};
