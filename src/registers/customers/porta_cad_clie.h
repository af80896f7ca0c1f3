#pragma once

#include <QList>
#include <QPair>
#include <QString>

// What the customer register's checks ask of the form beyond its controls:
// showing a customer read from the database, the rights and field
// enabling by mode, the deletion, the search list and the checks of other
// topics they hand over to. The form implements it; engine tests record it.
class IPortaCadClie {
public:
    virtual ~IPortaCadClie() = default;

    // Shows the stored customer of that code in every field.
    virtual void PMostraDados(const QString& CodCliente) = 0;
    // Tests the user's rights on the shown customer again.
    virtual void PTestaPermissao() = 0;
    // Opens the fields for editing (alteration) or closes them (consultation).
    virtual void PCamposEnabled() = 0;
    virtual void PCamposNaoEnabled() = 0;
    // Carries out the current option on the shown customer (outside "C" and
    // "P"), or shows it as chosen from the search list (in them).
    virtual void PExecutaOpcao() = 0;
    virtual void Voltacons() = 0;
    // Runs the deletion of the shown customer.
    virtual void PExclui() = 0;
    // Opens the screen's search list with that kind ("CNPJ/CPF") and text.
    virtual void AbrirPesquisa(const QString& Filtro, const QString& Texto) = 0;
    // The code of a supplier whose CNPJ/CPF is those digits; empty when none.
    virtual QString FVerificaCPFCNPJFornecedor(const QString& Digitos) = 0;
    // The exit of the linked supplier's code, run after it was filled in.
    virtual void CodFornecExit() = 0;
    // The CNPJ/CPF edit's mask: CNPJ ("99.999.999/9999-99", 14 digits) or
    // CPF ("999.999.999-99", 11 digits).
    virtual void DefinirMascaraDocumento(bool Cnpj) = 0;
    // The list window turned into the question "Atenção" with "Sim" and
    // "Não" over the customers listed (code and name); true on "Sim".
    // Whether the city of the supplier (Tipo 1) or carrier (Tipo 2) of that
    // code lacks its municipality code.
    virtual bool FVerificaCidadeSemCodMunicipio(const QString& Codigo, int Tipo) = 0;
    // The supplier search, modal; false when nothing was chosen.
    virtual bool PesquisarFornecedor(QString& CodFornec, QString& Nome) = 0;
    virtual bool ConfirmarListaClientes(const QString& Texto, const QList<QPair<QString, QString>>& Clientes) = 0;
};
