#pragma once

#include <QString>
#include <memory>

class TEcf_registroj1;
class TEcf_registroj2;
class TSQLConnection;

// The fiscal-device registers J1 and J2 of the invoices this system issues
// (see TEcf_registroj1Dao), each row with its mirror digest. No state of its
// own: every operation works on the business layer's shared connection,
// inside whatever transaction its caller holds there; nothing here commits
// or rolls back, and DAO and database failures reach the caller unchanged.
//
// Rows are upserted, so building an invoice's registers again replaces its
// rows (the items by number); removal deletes the mirrors first and the
// rows second; cancellation only marks the J1 row and refreshes its digest.
// The removal and cancellation take the register's series (the branch's
// integration series for invoices stored with "U" or "D"), as it stands.
class TRegistrosECFBO {
public:
    static TRegistrosECFBO* getInstancia();
    static void destruirInstancia();

    TRegistrosECFBO(const TRegistrosECFBO&) = delete;
    TRegistrosECFBO& operator=(const TRegistrosECFBO&) = delete;

    // Builds and saves the J1 of the stored invoice and the J2 of each of
    // its items. An invoice that is not there gets no registers.
    void GeraRegistrosNota(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);
    // The row (upserted), then its mirror under the ID it has in the table.
    void GravaRegistroJ1(const TEcf_registroj1& Registro);
    void GravaRegistroJ2(const TEcf_registroj2& Registro);
    // MD5 of the register's lines ("LABEL:" + value), computed from the
    // record as it stands: dates dd/mm/yyyy, amounts with thousands and up
    // to five decimals and nothing at all for zero, integers in decimal,
    // texts unchanged (J1: the customer's name cut to 40).
    void GeraMD5J1(const TEcf_registroj1& Registro, QString& Md5);
    void GeraMD5J2(const TEcf_registroj2& Registro, QString& Md5);
    // The ID of the stored row; 0 when there is none.
    int RetornaIdJ1(const QString& CodEmpresa, const QString& NumNotaFiscal, const QString& SerieNotaFiscal);
    int RetornaIdJ2(const QString& CodEmpresa, const QString& NumNotaFiscal, const QString& SerieNotaFiscal,
                    const QString& Item);
    void GravaEspelhoJ1(int Id, const QString& Md5);
    void GravaEspelhoJ2(int Id, const QString& Md5);
    void ExcluiRegistroJ1(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);
    void ExcluiRegistrosJ2(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);
    // Marks the invoice's J1 row cancelled ("S"); nothing without one.
    void CancelaNota(const QString& CodEmpresa, const QString& NumNF, const QString& Serie);
    // The partial totalizer of a zero-rate item from its ICMS CST or CSOSN:
    // "040" and "0400" exempt (I1), "060" and "0500" replaced (F1), any
    // other code not taxed (N1); codes compared exactly.
    QString RetornaTotalizadorParcial(const QString& Codigo);

private:
    TRegistrosECFBO() = default;
    static TSQLConnection* conexao();
};
