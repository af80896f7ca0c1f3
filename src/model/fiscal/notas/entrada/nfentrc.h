/*
 * Holds received-invoice headers in memory, as filled from NFENTRC. A TNfentrc carries the columns
 * of one row as properties, plus a list of loose installments that is not a column and is created
 * with the object. TColNfentrc gathers several headers. Ownership runs downwards: the collection
 * owns its headers, and each header owns its installment list, which owns the installments, so
 * deleting the collection frees the whole tree and ends the validity of pointers taken from it.
 */
#pragma once

#include "core/db/coluna_modelo.h"
#include "core/funcoes/objeto_rtti.h"
#include "model/pagamentos/fechamento/receber.h"

#include <QDateTime>
#include <QString>
#include <memory>

// The loose installments of a received invoice; the list owns them.
class TColParcelasavulsas : public TListaDe<TParcela> {
    // Q_GADGET gives the class a meta-object without making it a QObject, so this header has to go
    // through moc. The macro leaves the access private, which is why the public label follows it.
    Q_GADGET
public:
    // The true makes the list the owner of what is added. An installment that belongs to another
    // owning list must not be added here as well, or it would be deleted twice.
    TColParcelasavulsas() : TListaDe<TParcela>(true) {}
};

// The header of an invoice received from a supplier: one NFENTRC row, keyed
// by branch, supplier and the internal number under which the entry was
// stored (Numeronf). The number printed on the supplier's document is
// Numeronforiginal. Another program of the line enters these invoices; this
// one only reads them. The three last columns came with later versions and
// are read only where the table has them (zero otherwise).
class TNfentrc {
    // Each column line gives the type, the name and the starting value, so a header that was never
    // loaded shows zeros, empty texts and null dates. Installments sit in numbered columns:
    // Vencparc01 to 12 pair with Vlrparc01 to 12 and Doctofornec01 to 12, and Vencfrete01 to 04
    // with Vlrparcfrete01 to 04. These are separate from the loose installments, which have their
    // own list. The "nova" mark belongs to the columns that an older table may lack.
    Q_GADGET
    MOVANTA_COLUNA(QString, Codempresa, {})
    MOVANTA_COLUNA(QString, Codfornec, {})
    MOVANTA_COLUNA(QString, Numeronf, {})
    MOVANTA_COLUNA(QString, NumeroNfse, {})
    MOVANTA_COLUNA(QDateTime, Dt_emissao, {})
    MOVANTA_COLUNA(QDateTime, Dt_entrada, {})
    MOVANTA_COLUNA(QString, Codoper, {})
    MOVANTA_COLUNA(QString, Numerooc, {})
    MOVANTA_COLUNA(double, Totalnf, 0)
    MOVANTA_COLUNA(double, Descperc, 0)
    MOVANTA_COLUNA(double, Totalipi, 0)
    MOVANTA_COLUNA(double, Encargos, 0)
    MOVANTA_COLUNA(double, Ipiencargos, 0)
    MOVANTA_COLUNA(double, Fretenf, 0)
    MOVANTA_COLUNA(double, Aliqicmfretenf, 0)
    MOVANTA_COLUNA(double, Freteconhec, 0)
    MOVANTA_COLUNA(double, Icmconhec, 0)
    MOVANTA_COLUNA(double, Totalicm, 0)
    MOVANTA_COLUNA(double, Icmsubstit, 0)
    MOVANTA_COLUNA(QString, Codprazo, {})
    MOVANTA_COLUNA(QString, Codtranspt, {})
    MOVANTA_COLUNA(QString, Ciffob, {})
    MOVANTA_COLUNA(QDateTime, Vencfrete, {})
    MOVANTA_COLUNA(double, Descboleta, 0)
    MOVANTA_COLUNA(QDateTime, Vencparc01, {})
    MOVANTA_COLUNA(QDateTime, Vencparc02, {})
    MOVANTA_COLUNA(QDateTime, Vencparc03, {})
    MOVANTA_COLUNA(QDateTime, Vencparc04, {})
    MOVANTA_COLUNA(QDateTime, Vencparc05, {})
    MOVANTA_COLUNA(QDateTime, Vencparc06, {})
    MOVANTA_COLUNA(QDateTime, Vencparc07, {})
    MOVANTA_COLUNA(QDateTime, Vencparc08, {})
    MOVANTA_COLUNA(QDateTime, Vencparc09, {})
    MOVANTA_COLUNA(QDateTime, Vencparc10, {})
    MOVANTA_COLUNA(QDateTime, Vencparc11, {})
    MOVANTA_COLUNA(QDateTime, Vencparc12, {})
    MOVANTA_COLUNA(double, Vlrparc01, 0)
    MOVANTA_COLUNA(double, Vlrparc02, 0)
    MOVANTA_COLUNA(double, Vlrparc03, 0)
    MOVANTA_COLUNA(double, Vlrparc04, 0)
    MOVANTA_COLUNA(double, Vlrparc05, 0)
    MOVANTA_COLUNA(double, Vlrparc06, 0)
    MOVANTA_COLUNA(double, Vlrparc07, 0)
    MOVANTA_COLUNA(double, Vlrparc08, 0)
    MOVANTA_COLUNA(double, Vlrparc09, 0)
    MOVANTA_COLUNA(double, Vlrparc10, 0)
    MOVANTA_COLUNA(double, Vlrparc11, 0)
    MOVANTA_COLUNA(double, Vlrparc12, 0)
    MOVANTA_COLUNA(QString, Turno, {})
    MOVANTA_COLUNA(double, Descvlrnf, 0)
    MOVANTA_COLUNA(double, Encnaotribut, 0)
    MOVANTA_COLUNA(QString, Enviado, {})
    MOVANTA_COLUNA(QString, Contacxa, {})
    MOVANTA_COLUNA(double, Isentoicm, 0)
    MOVANTA_COLUNA(double, Outrasicm, 0)
    MOVANTA_COLUNA(double, Baseicmconhec, 0)
    MOVANTA_COLUNA(double, Aliqicmconhec, 0)
    MOVANTA_COLUNA(QString, Nop, {})
    MOVANTA_COLUNA(QString, Geralivro, {})
    MOVANTA_COLUNA(QString, Geralivroipi, {})
    MOVANTA_COLUNA(QString, Obslivrofiscal, {})
    MOVANTA_COLUNA(QString, Nopfreteconhec, {})
    MOVANTA_COLUNA(double, Baseipi, 0)
    MOVANTA_COLUNA(QString, Numeroconhec, {})
    MOVANTA_COLUNA(double, Isentoipi, 0)
    MOVANTA_COLUNA(double, Outrasipi, 0)
    MOVANTA_COLUNA(QString, Numord, {})
    MOVANTA_COLUNA(int, Situ_contabil, 0)
    MOVANTA_COLUNA(double, Baseicm, 0)
    MOVANTA_COLUNA(QString, Serie, {})
    MOVANTA_COLUNA(QString, Modelo, {})
    MOVANTA_COLUNA(double, Encforanf, 0)
    MOVANTA_COLUNA(double, Baseicmfretenf, 0)
    MOVANTA_COLUNA(QString, Especieconhec, {})
    MOVANTA_COLUNA(QString, Especienf, {})
    MOVANTA_COLUNA(QString, Centrocusto, {})
    MOVANTA_COLUNA(QString, Sitfreteconhec, {})
    MOVANTA_COLUNA(QString, Seriefreteconhec, {})
    MOVANTA_COLUNA(double, Totaliss, 0)
    MOVANTA_COLUNA(QString, Numnfsaida, {})
    MOVANTA_COLUNA(double, Totalnfconhec, 0)
    MOVANTA_COLUNA(QString, Doctofornec01, {})
    MOVANTA_COLUNA(QString, Doctofornec02, {})
    MOVANTA_COLUNA(QString, Doctofornec03, {})
    MOVANTA_COLUNA(QString, Doctofornec04, {})
    MOVANTA_COLUNA(QString, Doctofornec05, {})
    MOVANTA_COLUNA(QString, Doctofornec06, {})
    MOVANTA_COLUNA(QString, Doctofornec07, {})
    MOVANTA_COLUNA(QString, Doctofornec08, {})
    MOVANTA_COLUNA(QString, Doctofornec09, {})
    MOVANTA_COLUNA(QString, Doctofornec10, {})
    MOVANTA_COLUNA(QString, Doctofornec11, {})
    MOVANTA_COLUNA(QString, Doctofornec12, {})
    MOVANTA_COLUNA(int, Vezesemitidaautoriz, 0)
    MOVANTA_COLUNA(double, Icmsstrepassar, 0)
    MOVANTA_COLUNA(double, Icmsstcomplementar, 0)
    MOVANTA_COLUNA(int, Viafrete, 0)
    MOVANTA_COLUNA(int, Codproj, 0)
    MOVANTA_COLUNA(double, Aliqicmsencargos, 0)
    MOVANTA_COLUNA(QString, Nop2, {})
    MOVANTA_COLUNA(QString, Finalizado, {})
    MOVANTA_COLUNA(QDateTime, Dt_conhecfrete, {})
    MOVANTA_COLUNA(QString, Placaveiculo, {})
    MOVANTA_COLUNA(QString, Descontoabateicms, {})
    MOVANTA_COLUNA(QDateTime, Vencfrete01, {})
    MOVANTA_COLUNA(QDateTime, Vencfrete02, {})
    MOVANTA_COLUNA(QDateTime, Vencfrete03, {})
    MOVANTA_COLUNA(QDateTime, Vencfrete04, {})
    MOVANTA_COLUNA(double, Vlrparcfrete01, 0)
    MOVANTA_COLUNA(double, Vlrparcfrete02, 0)
    MOVANTA_COLUNA(double, Vlrparcfrete03, 0)
    MOVANTA_COLUNA(double, Vlrparcfrete04, 0)
    MOVANTA_COLUNA(QString, Descbaseicmsst, {})
    MOVANTA_COLUNA(QString, Descbaseicmsstforanf, {})
    MOVANTA_COLUNA(QString, Horaentr, {})
    MOVANTA_COLUNA(int, Nfeimp, 0)
    MOVANTA_COLUNA(QString, Versaoimp, {})
    MOVANTA_COLUNA(QString, Nfsaidatransf, {})
    MOVANTA_COLUNA(QString, Chavenfe, {})
    MOVANTA_COLUNA(double, Vlrcofins, 0)
    MOVANTA_COLUNA(double, Vlrpis, 0)
    MOVANTA_COLUNA(QString, Desccalcicmsitem, {})
    MOVANTA_COLUNA(QString, Naodiminuirdesctotalnf, {})
    MOVANTA_COLUNA(QString, Descontoabatepiscofins, {})
    MOVANTA_COLUNA(QString, Ipiincidepiscofins, {})
    MOVANTA_COLUNA(double, Basepisfrete, 0)
    MOVANTA_COLUNA(QString, Cstpisfrete, {})
    MOVANTA_COLUNA(double, Aliqpisfrete, 0)
    MOVANTA_COLUNA(double, Vlrpisfrete, 0)
    MOVANTA_COLUNA(double, Basecofinsfrete, 0)
    MOVANTA_COLUNA(QString, Cstcofinsfrete, {})
    MOVANTA_COLUNA(double, Aliqcofinsfrete, 0)
    MOVANTA_COLUNA(double, Vlrcofinsfrete, 0)
    MOVANTA_COLUNA(double, Basestvalor, 0)
    MOVANTA_COLUNA(QString, Numeronforiginal, {})
    MOVANTA_COLUNA(QString, Naoaproveitaicmsst, {})
    MOVANTA_COLUNA(QString, Deduziricms, {})
    MOVANTA_COLUNA(double, VlrBasePis, 0)
    MOVANTA_COLUNA(double, VlrBaseCofins, 0)
    MOVANTA_COLUNA(int, ImpostosCalculado, 0)
    MOVANTA_COLUNA(QString, CSTConhecimento, {})
    MOVANTA_COLUNA(int, FreteIncideICMS, 0)
    MOVANTA_COLUNA(int, EncargosIncidemICMS, 0)
    MOVANTA_COLUNA(double, ICMSDesonerado, 0)
    MOVANTA_COLUNA(double, TotalICMSSTFora, 0)
    MOVANTA_COLUNA(bool, NotaEnergia, false)
    MOVANTA_COLUNA(bool, AbateICMSDesonerado, false)
    MOVANTA_COLUNA_F(int, FlagExcluiuICMSPisCofins, 0, "nova")
    MOVANTA_COLUNA_F(int, Pre_Entrada, 0, "nova")
    MOVANTA_COLUNA_F(int, Origem_Nota_Pre_Entrada, 0, "nova")
public:
    // Creates the installment list at once, which is what lets GetParcelasavulsas promise a
    // pointer that is never null.
    TNfentrc();
    // Frees the installment list with the header. Declaring a destructor also keeps the compiler
    // from generating move operations, and the unique_ptr member rules out copying, so a header is
    // passed around by pointer and not by value.
    ~TNfentrc();

    // The invoice's loose installments; never nullptr, empty for a new one.
    TColParcelasavulsas* GetParcelasavulsas() const { return parcelasAvulsas_.get(); }

private:
    // Sole owner of the list; the getter lends only a raw pointer, which must not be deleted or
    // kept longer than the header. The getter is const but the list it returns can still be
    // changed.
    std::unique_ptr<TColParcelasavulsas> parcelasAvulsas_;
};

// Received-invoice headers in the order they were read; the list owns them.
class TColNfentrc : public TListaDe<TNfentrc> {
    // The meta-object belongs to the collection itself; each TNfentrc in it has its own.
    Q_GADGET
public:
    // Owning list, so the headers are deleted with it. To keep one header longer than its
    // collection, it has to be read separately.
    TColNfentrc() : TListaDe<TNfentrc>(true) {}
    // The pointer is borrowed: the header stays in the list and dies with it. The index goes to
    // GetItem as it comes, with no range check here.
    TNfentrc* Get(int Indice) const { return GetItem(Indice); }
    // Takes over a header allocated with new. The caller must not delete it afterwards, and one
    // held in a unique_ptr has to be released when it is passed.
    int Add(TNfentrc* Nota) { return Adicionar(Nota); }
};
