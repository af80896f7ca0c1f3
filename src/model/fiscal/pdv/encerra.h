/*
 * Holds one coupon closing in memory: a flat set of columns plus shared pointers to the records
 * that go with it. The columns and the related objects are kept apart; no setter for a related
 * object touches a column, so code that replaces the customer must also set Codcliente if the two
 * are to agree. The constructor gives each pointer an empty object, and the getters hand out the
 * pointers without loading anything, so the related records have content only after some caller
 * has filled or replaced them.
 */
#pragma once

#include "core/db/coluna_modelo.h"

#include <QDateTime>
#include <QString>
#include <memory>

// Declarations are enough here because the class holds these types only through shared_ptr; code
// that looks inside a related object must include that type's own header.
class TCliente;
class TColVendpdv;
class TFiliais;
class TVendedor;

// A coupon closed at a point of sale: one ENCERRA row, keyed by branch,
// point of sale and coupon, with the totals by payment means, up to 24
// instalments, card and covenant data and the fiscal printer's counters.
// Written by the counter program; this system reads it. The order that
// stands for the coupon has type "56" and code = characters 3 and 4 of the
// point of sale followed by the coupon.
class TEncerra {
    // The instalments are separate numbered columns, not a container: instalment 3 is Vlrparc3
    // with its date in Dt_parc3, and a loop over the 24 has to build the names or list them.
    // Number columns are given 0 and the others {}, so a zero amount does not tell a missing value
    // from a real zero, while a null QDateTime does show a missing date.
    Q_GADGET
    MOVANTA_COLUNA(QString, Pdv, {})
    MOVANTA_COLUNA(QString, Cupom, {})
    MOVANTA_COLUNA(QDateTime, Dt_movimento, {})
    MOVANTA_COLUNA(QString, Codvendedor, {})
    MOVANTA_COLUNA(double, Vlrdesconto, 0)
    MOVANTA_COLUNA(double, Vlracrescimo, 0)
    MOVANTA_COLUNA(double, Vlrcheque, 0)
    MOVANTA_COLUNA(double, Vlrchpredatado, 0)
    MOVANTA_COLUNA(double, Vlrconvenio, 0)
    MOVANTA_COLUNA(double, Vlrdinheiro, 0)
    MOVANTA_COLUNA(double, Vlrtroco, 0)
    MOVANTA_COLUNA(double, Vlrreceber, 0)
    MOVANTA_COLUNA(double, Vlrcartao, 0)
    MOVANTA_COLUNA(QString, Observacao, {})
    MOVANTA_COLUNA(QString, Codcliente, {})
    MOVANTA_COLUNA(QString, Codprazo, {})
    MOVANTA_COLUNA(QString, Convenio, {})
    MOVANTA_COLUNA(QString, Numcartao, {})
    MOVANTA_COLUNA(QString, Cardadmin, {})
    MOVANTA_COLUNA(QString, Numtranstef, {})
    MOVANTA_COLUNA(double, Vlrparc1, 0)
    MOVANTA_COLUNA(double, Vlrparc2, 0)
    MOVANTA_COLUNA(double, Vlrparc3, 0)
    MOVANTA_COLUNA(double, Vlrparc4, 0)
    MOVANTA_COLUNA(double, Vlrparc5, 0)
    MOVANTA_COLUNA(double, Vlrparc6, 0)
    MOVANTA_COLUNA(double, Vlrparc7, 0)
    MOVANTA_COLUNA(double, Vlrparc8, 0)
    MOVANTA_COLUNA(double, Vlrparc9, 0)
    MOVANTA_COLUNA(double, Vlrparc10, 0)
    MOVANTA_COLUNA(double, Vlrparc11, 0)
    MOVANTA_COLUNA(double, Vlrparc12, 0)
    MOVANTA_COLUNA(double, Vlrparc13, 0)
    MOVANTA_COLUNA(double, Vlrparc14, 0)
    MOVANTA_COLUNA(double, Vlrparc15, 0)
    MOVANTA_COLUNA(double, Vlrparc16, 0)
    MOVANTA_COLUNA(double, Vlrparc17, 0)
    MOVANTA_COLUNA(double, Vlrparc18, 0)
    MOVANTA_COLUNA(double, Vlrparc19, 0)
    MOVANTA_COLUNA(double, Vlrparc20, 0)
    MOVANTA_COLUNA(double, Vlrparc21, 0)
    MOVANTA_COLUNA(double, Vlrparc22, 0)
    MOVANTA_COLUNA(double, Vlrparc23, 0)
    MOVANTA_COLUNA(double, Vlrparc24, 0)
    MOVANTA_COLUNA(QDateTime, Dt_parc1, {})
    MOVANTA_COLUNA(QDateTime, Dt_parc2, {})
    MOVANTA_COLUNA(QDateTime, Dt_parc3, {})
    MOVANTA_COLUNA(QDateTime, Dt_parc4, {})
    MOVANTA_COLUNA(QDateTime, Dt_parc5, {})
    MOVANTA_COLUNA(QDateTime, Dt_parc6, {})
    MOVANTA_COLUNA(QDateTime, Dt_parc7, {})
    MOVANTA_COLUNA(QDateTime, Dt_parc8, {})
    MOVANTA_COLUNA(QDateTime, Dt_parc9, {})
    MOVANTA_COLUNA(QDateTime, Dt_parc10, {})
    MOVANTA_COLUNA(QDateTime, Dt_parc11, {})
    MOVANTA_COLUNA(QDateTime, Dt_parc12, {})
    MOVANTA_COLUNA(QDateTime, Dt_parc13, {})
    MOVANTA_COLUNA(QDateTime, Dt_parc14, {})
    MOVANTA_COLUNA(QDateTime, Dt_parc15, {})
    MOVANTA_COLUNA(QDateTime, Dt_parc16, {})
    MOVANTA_COLUNA(QDateTime, Dt_parc17, {})
    MOVANTA_COLUNA(QDateTime, Dt_parc18, {})
    MOVANTA_COLUNA(QDateTime, Dt_parc19, {})
    MOVANTA_COLUNA(QDateTime, Dt_parc20, {})
    MOVANTA_COLUNA(QDateTime, Dt_parc21, {})
    MOVANTA_COLUNA(QDateTime, Dt_parc22, {})
    MOVANTA_COLUNA(QDateTime, Dt_parc23, {})
    MOVANTA_COLUNA(QDateTime, Dt_parc24, {})
    MOVANTA_COLUNA(QString, Horatranstef, {})
    MOVANTA_COLUNA(QDateTime, Datatranstef, {})
    MOVANTA_COLUNA(QString, Finalizacao, {})
    MOVANTA_COLUNA(QString, Matricula, {})
    MOVANTA_COLUNA(QString, Conveniado, {})
    MOVANTA_COLUNA(double, Vlrticket, 0)
    MOVANTA_COLUNA(QString, Codigooperador, {})
    MOVANTA_COLUNA(QString, Maquina, {})
    MOVANTA_COLUNA(double, Vlrcredito, 0)
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Cancelado, {})
    MOVANTA_COLUNA(QString, Flag, {})
    MOVANTA_COLUNA(QString, Cro, {})
    MOVANTA_COLUNA(QString, Cartao, {})
    MOVANTA_COLUNA(QString, Bandeira, {})
    MOVANTA_COLUNA(double, Vlrfinanceira, 0)
    MOVANTA_COLUNA(double, Vlrfinliq, 0)
    MOVANTA_COLUNA(QString, Hora, {})
    MOVANTA_COLUNA(QString, Coddav, {})
    MOVANTA_COLUNA(QString, Sincronizado, {})
    MOVANTA_COLUNA(QString, Erro_sinc_java, {})
    MOVANTA_COLUNA(QString, Codempresadav, {})
    MOVANTA_COLUNA(int, Ccf, 0)
    MOVANTA_COLUNA(int, Gnf, 0)
    MOVANTA_COLUNA(QString, Nsu, {})
    MOVANTA_COLUNA(QString, Truncarred, {})
    MOVANTA_COLUNA(QString, Tipodav, {})
    MOVANTA_COLUNA(QString, Espelhocupom, {})
    MOVANTA_COLUNA(QString, Espelhodetalher7, {})
    MOVANTA_COLUNA(QString, Controle, {})
    MOVANTA_COLUNA(QString, Codturno, {})
    MOVANTA_COLUNA(double, Totalvenda, 0)
    MOVANTA_COLUNA(QString, Nomeclienteavulso, {})
    MOVANTA_COLUNA(QString, Cpfcnpjclienteavulso, {})
    MOVANTA_COLUNA(QString, Cpfcnpj, {})
    MOVANTA_COLUNA(double, Subtotal, 0)
    MOVANTA_COLUNA(double, Totalliquido, 0)
    MOVANTA_COLUNA(QString, Coo, {})
    MOVANTA_COLUNA(double, Vlrcancacrescimo, 0)
    MOVANTA_COLUNA(QString, Ordemaplicdescacresc, {})
    MOVANTA_COLUNA(QString, Sincexterno, {})
    MOVANTA_COLUNA(QString, Cupomcancext, {})
    MOVANTA_COLUNA(double, ValorICMS, 0)
    MOVANTA_COLUNA(int, IDCaixa, 0)
public:
    // Leaves the five pointers non-null, so a getter's result can be used on a new closing without
    // a check. The objects are blank, not looked up by the codes in the columns.
    TEncerra();
    // Defaulted in the source file. Declaring it also means the class gets no implicit move
    // operations, so moving a closing copies it, and the copy points to the same related objects.
    ~TEncerra();

    // The getters return a reference to the member itself: after a later Set the same reference
    // shows the new object. A caller that must keep the old one copies the shared_ptr.
    const std::shared_ptr<TVendedor>& GetVendedor() const { return vendedor_; }
    // The setters take the pointer by value and move it in, so the closing shares ownership with a
    // caller that kept its own copy. A null pointer is accepted and then comes back from the
    // getter.
    void SetVendedor(std::shared_ptr<TVendedor> Valor) { vendedor_ = std::move(Valor); }
    const std::shared_ptr<TCliente>& GetCliente() const { return cliente_; }
    void SetCliente(std::shared_ptr<TCliente> Valor) { cliente_ = std::move(Valor); }
    const std::shared_ptr<TFiliais>& GetFilial() const { return filial_; }
    void SetFilial(std::shared_ptr<TFiliais> Valor) { filial_ = std::move(Valor); }
    // A different object from the one in GetFilial, even on a new closing; filling one leaves the
    // other blank.
    const std::shared_ptr<TFiliais>& GetFilialDav() const { return filialDav_; }
    void SetFilialDav(std::shared_ptr<TFiliais> Valor) { filialDav_ = std::move(Valor); }
    const std::shared_ptr<TColVendpdv>& GetItens() const { return itens_; }
    // Replaces the whole list; items of the previous list are neither merged nor copied.
    void SetItens(std::shared_ptr<TColVendpdv> Valor) { itens_ = std::move(Valor); }

private:
    std::shared_ptr<TVendedor> vendedor_;
    std::shared_ptr<TCliente> cliente_;
    std::shared_ptr<TFiliais> filial_;
    std::shared_ptr<TFiliais> filialDav_;
    std::shared_ptr<TColVendpdv> itens_;
};
