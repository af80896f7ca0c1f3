#pragma once

#include "core/negocio/codigo_cadastro.h"
#include "core/negocio/proximo_codigo.h"
#include "model/pedidos/pedido/tipos/tipovenda.h"

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>
#include <vector>

class TCustomConnection;

// The rules of a sale type that need no database: the price modes of the
// screen's radio group and what each stores, the months of the progressive
// discount and the checks of the percentages.
namespace tipoVenda {

// The radio group's items in order: "Preço 1", "Preço 2", "Preço 3",
// "Preço 4", "Custo", "Preço Médio", "Nenhum", "Calculado".
const QStringList& ModosPreco();
constexpr int kItemNenhum = 6;
constexpr int kItemCalculado = 7;
// USARPRECO of an item ("Preço 4" stores 5: 4 is "Nenhum"); the item of a
// stored value, -1 for any other.
int UsarPrecoDoItem(int Item);
int ItemDoUsarPreco(int UsarPreco);
// The search grid's "Preço Usado": the item's caption, empty for a value
// no item stores.
QString TipoPreco(int UsarPreco);

// The months typed, kept within 0 to 9999: a negative number gives "0", a
// larger one "9999", a text that is not an integer "0".
QString MesesNoIntervalo(const QString& Texto);

// A comma-separated list of the database turned into its entries, one per
// comma, blanks kept inside them; none for an empty list.
QStringList EntradasDaLista(const QString& Lista);

// With the price mode "Calculado": whether no profit percentage is given,
// and whether the discount goes above the smallest profit given.
bool SemLucroCalculado(int Item, const std::array<double, 4>& Lucros);
bool DescontoAcimaDoLucro(int Item, const std::array<double, 4>& Lucros, double Desconto);

}  // namespace tipoVenda

// The sale types register without its window: the types by their
// four-digit code, the code proposed for a new one, the terms each allows
// and the usage that keeps a type from being deleted. A type's save writes
// its row, its allowed terms and, when an alteration deactivates it, the
// move of its customers and current special prices, in one transaction;
// a deletion takes its terms with it in one transaction. No integration
// row is written for sale types. Works on the caller's connection (not
// owned); database errors reach the caller.
class TCadastroTipoVendaBO {
public:
    explicit TCadastroTipoVendaBO(TCustomConnection* Conexao);

    QStringList Codigos();
    // One more than the highest code, four digits ("0001" for none).
    TProximoCodigo ProximoCodigo();
    std::vector<std::unique_ptr<TTipovenda>> Lista();
    std::unique_ptr<TTipovenda> Retorna(const QString& Codigo);
    // A typed code as it is kept: zero-filled to four.
    static QString CodigoCompleto(const QString& Digitado);
    // Blank and codes that are not numbers are refused; outside an
    // inclusion a code not there too.
    TCodigoCadastro ConfereCodigo(const QString& Digitado, bool Inclusao);

    // Whether the types carry the gift mark: the sales parameters have the
    // future delivery control.
    bool UsaBrinde();
    // Whether the database keeps a seller per type (TIPOVENDA.CODVENDEDOR).
    bool TemVendedor();
    // Every payment term (only those not deactivated when asked), by code.
    struct TPrazo {
        QString Codigo;
        QString Descricao;
    };
    QList<TPrazo> Prazos(bool SomenteAtivos);
    // The terms the type allows, their codes trimmed.
    QStringList PrazosDoTipo(const QString& Codigo);
    // The sellers by name, and the name of one (none when there is no such
    // seller).
    QList<QPair<QString, QString>> Vendedores();
    std::optional<QString> NomeVendedor(const QString& Codigo);

    // What the deactivation of a type finds linked to it: customers, and
    // special prices valid on the movement date.
    struct TVinculos {
        bool Clientes = false;
        bool Precos = false;
        bool Algum() const { return Clientes || Precos; }
    };
    // Raises "Houve um erro ao consultar os clientes." and the failure.
    TVinculos VinculosDesativacao(const QString& Codigo, const QDateTime& Dia);
    // The types the links may move to: the active ones but that one, code
    // and description, by description.
    QList<QPair<QString, QString>> TiposOferecidos(const QString& Codigo);

    // Where the links of a type deactivated go: the customers to
    // ParaClientes (empty: no type), the special prices valid on Dia to
    // ParaPrecos.
    struct TReligacao {
        TVinculos Vinculos;
        QString ParaClientes;
        QString ParaPrecos;
        QDateTime Dia;
    };
    // Writes the type (inserted, or altered by its code) and its allowed
    // terms and, on an alteration with Religacao, moves the links; all or
    // nothing. An inclusion takes the next code inside the save's
    // transaction (the one shown is only proposed) and answers it; a code
    // another station takes meanwhile fails the inclusion whole with the
    // database's text, and a highest code that is not a number fails it with
    // the warning that names it. A failure of the moves raises "Houve um erro
    // ao atualizar os clientes." or "... os preços especiais." and the cause.
    QString Grava(const TTipovenda& Tipo, bool Inclusao, const QStringList& Prazos,
                  const TReligacao* Religacao = nullptr);

    // The warning that keeps the type from being deleted (customers,
    // invoices, orders, progressive discount ranges, in that order); empty
    // when nothing uses it.
    QString UsoQueImpedeExclusao(const QString& Codigo);
    void Exclui(const QString& Codigo);

private:
    TCustomConnection* conexao_;
};
