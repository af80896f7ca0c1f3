#pragma once

#include <QString>
#include <QVariantHash>

class ITiposVendedor;
class TCustomConnection;

// The seller register's writes, without the window: the inclusion, the
// alteration, the deletion and the deactivation of a seller. Each runs in
// one transaction on the connection given: the VENDEND row, its
// integration row (MVINTEG, table "Vendend") when integration is on, and
// the type's follow-ups (agents deactivated, levels removed). A failure
// anywhere undoes all of it and reaches the caller as an exception.
class TGravacaoVendedor {
public:
    TGravacaoVendedor(TCustomConnection* Conexao, ITiposVendedor& Tipos);

    // The code after Ultimo, four digits ("0001" for none); past "9999" the
    // four right-most digits ("0000"). A code that is not a number raises.
    static QString ProximoCodigo(const QString& Ultimo);

    // A new seller from Linha (the register's columns but the code): the
    // code drawn inside the transaction (one taken meanwhile fails the save
    // with "Código já cadastrado!"). The code given.
    QString Inclui(QVariantHash Linha, bool Integracao);
    // The seller of that code rewritten from Linha; one gone meanwhile
    // fails with "Código não cadastrado!".
    void Altera(const QString& CodVendedor, const QVariantHash& Linha, bool Integracao);
    // The seller deleted, its integration row written first.
    void Exclui(const QString& CodVendedor, bool Integracao);
    // ATIVO "N" on the seller (the deletion's alternative).
    void Desativa(const QString& CodVendedor);

private:
    void integra(const QString& CodVendedor, const QString& Acao);

    TCustomConnection* conexao_;
    ITiposVendedor& tipos_;
};
