#pragma once

#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <memory>

class TSQLConnection;
class TSQLQuery;

// The fuel pumps' dispensings (MVABAST), on the connection given (not
// owned), in whatever transaction it holds. The statement that marks the
// dispensings of an invoice is prepared once and kept while the DAO lives.
class TMvabastDao {
public:
    explicit TMvabastDao(TSQLConnection* Conexao);
    ~TMvabastDao();
    TMvabastDao(const TMvabastDao&) = delete;
    TMvabastDao& operator=(const TMvabastDao&) = delete;

    // Opens Query (text replaced) on the day, hour, nozzle and litres of the
    // dispensings not issued yet (EMITIDO 'N'); of those products and grades
    // when both lists are given.
    void AbreNaoEmitidos(TSQLQuery& Query, const QStringList& Produtos, const QStringList& Grades);
    // The invoice and its series, and Emitido, on the dispensing of that
    // day, hour and nozzle when it is not issued yet.
    void MarcaNota(const QString& NumNF, const QString& Serie, const QString& Emitido, const QDateTime& Data,
                   const QString& Hora, const QString& CodBico);

private:
    TSQLConnection* conexao_;
    std::unique_ptr<TSQLQuery> marca_;

public:
    // Frees the pump supplies billed by one branch's invoice: those of the
    // number and series whose (product, grade) is one of the invoice's
    // items, which then wait for an invoice again (EMITIDO 'N'). Nothing
    // without items.
    void LiberaDaNota(const QString& NumNF, const QString& Serie, const QList<QPair<QString, QString>>& Itens);
};
