#pragma once

#include "core/db/comando.h"
#include "core/db/condicao_sql.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class TCustomConnection;

class TClientDataSet;
class TSQLQuery;

// A column of an in-memory data set, read from and written to its current
// row.
class TCampoMemoria {
public:
    // Fills Text with what the grid shows for the field (DisplayText) or
    // edits; a field without a handler shows its value as text.
    using TratadorTexto = std::function<void(TCampoMemoria& Sender, QString& Text, bool DisplayText)>;

    TCampoMemoria(TClientDataSet* DataSet, int Indice, QString Nome);

    const QString& FieldName() const { return nome_; }
    int Index() const { return indice_; }
    TClientDataSet* DataSet() const { return dataSet_; }

    // The number pattern the field is shown with ("##0.00").
    QString EditMask;
    // The title a grid gives the field's column; empty: the field's name.
    QString DisplayLabel;
    TratadorTexto OnGetText;
    // The kind of value the field holds, when it was copied from a query
    // (Desconhecido otherwise): grids format numbers and dates by it.
    db::TipoCampo DataType = db::TipoCampo::Desconhecido;

    QVariant Value() const;
    // Only while the data set is editing or inserting a row.
    void SetValue(const QVariant& Valor);
    bool IsNull() const { return Value().isNull(); }
    QString AsString() const { return Value().toString(); }
    double AsFloat() const { return Value().toDouble(); }
    int AsInteger() const { return Value().toInt(); }
    void SetAsString(const QString& Valor) { SetValue(Valor); }
    // What a grid shows for the current row.
    QString DisplayText();

private:
    TClientDataSet* dataSet_;
    int indice_;
    QString nome_;
};

// The in-memory data set of the grids: named fields, rows kept in the order
// of the active index (or of entry), a cursor, editing of one row at a time,
// and a switch that suspends screen updates. Record numbers (RecNo) start at
// 1 and follow the active order.
class TClientDataSet : public QObject {
    Q_OBJECT
public:
    enum TEstado { dsInactive, dsBrowse, dsEdit, dsInsert };

    explicit TClientDataSet(QObject* Dono = nullptr);
    ~TClientDataSet() override;

    // Fields are declared before the data set is created.
    TCampoMemoria& AddField(const QString& Nome);
    // Forgets every field; only while the data set is closed.
    void ClearFields();
    // Opens the data set empty.
    void CreateDataSet();
    void Close();
    bool Active() const { return estado_ != dsInactive; }
    TEstado State() const { return estado_; }

    int FieldCount() const { return static_cast<int>(campos_.size()); }
    TCampoMemoria& Fields(int Indice) { return *campos_.at(static_cast<size_t>(Indice)); }
    TCampoMemoria* FindField(const QString& Nome);
    // Raises "Campo 'X' não encontrado." when there is no such field.
    TCampoMemoria& FieldByName(const QString& Nome);

    int RecordCount() const { return static_cast<int>(ordem_.size()); }
    bool IsEmpty() const { return ordem_.empty(); }
    int RecNo() const { return IsEmpty() ? 0 : pos_ + 1; }
    void SetRecNo(int RecNo);
    void First();
    void Last();
    void Next();
    void Prior();
    bool Eof() const { return eof_; }
    bool Bof() const { return bof_; }

    // Moves to the first row, in the active order, whose fields (separated
    // by ";") hold exactly those values (a row being edited is posted
    // first); false, the cursor where it was, when no row does.
    bool Locate(const QString& Campos, const QVariantList& Valores);

    // Appends a row with the values in field order and posts it.
    void AppendRecord(const QVariantList& Valores);
    void Append();
    void Edit();
    void Post();
    void Cancel();

    // Screen updates: a suspended data set tells its grids nothing until the
    // last EnableControls, which makes them read it all again.
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return controlesSuspensos_ > 0; }

    // Orders the rows by fields separated by ";", ascending; empty returns
    // to the order of entry. Clears IndexName.
    void SetIndexFieldNames(const QString& Campos);
    QString IndexFieldNames() const { return indiceCampos_; }
    // Named indexes: defined once, then made active by name.
    void AddIndex(const QString& Nome, const QString& Campos, bool Descendente);
    bool IndexExists(const QString& Nome) const;
    // Raises "Índice 'X' não encontrado." for an unknown index.
    void SetIndexName(const QString& Nome);
    QString IndexName() const { return indiceNome_; }

    // The value of a field in a row of the active order (0-based), for the
    // grids.
    QVariant ValorNaLinha(int Linha, int Campo) const;
    // What a grid shows in a row's cell: the field's DisplayText read as if
    // the row were the current one.
    QString TextoNaLinha(int Linha, int Campo);

signals:
    // The rows or their order changed: grids read everything again.
    void dadosReiniciados();
    // One row (0-based in the active order) changed.
    void linhaAlterada(int Linha);
    // The cursor moved to another row (0-based; -1 when empty).
    void cursorMovido(int Linha);

private:
    friend class TCampoMemoria;
    struct Indice {
        QString nome;
        QStringList campos;
        bool descendente = false;
    };

    QVariant& celula(int Campo);
    void ordenar();
    void avisarReinicio();
    void avisarLinha(int Linha);
    void avisarCursor();
    void exigirAtivo() const;
    void posicionar(int Pos);

    std::vector<std::unique_ptr<TCampoMemoria>> campos_;
    std::vector<QVariantList> linhas_;   // in order of entry
    std::vector<int> ordem_;             // active order: indexes into linhas_
    QList<Indice> indices_;
    QString indiceCampos_;
    QString indiceNome_;
    TEstado estado_ = dsInactive;
    QVariantList copia_;                 // the row before Edit, for Cancel
    int pos_ = 0;
    bool eof_ = true;
    bool bof_ = true;
    int controlesSuspensos_ = 0;
    int linhaLeitura_ = -1;              // the row fields read while a grid draws
};

// Makes the data set an in-memory copy of the open query: closed, its fields
// replaced by the query's columns (named and typed as they are), every row
// of the query appended, and the cursor on the first row. The query is read
// to its end.
void PCopiaQueryDataSet(TSQLQuery& Query, TClientDataSet& DataSet);
// The same from the statement and parameters of Consulta run on Conexao.
void PCopiaConsultaDataSet(TCustomConnection* Conexao, const TCondicaoSQL& Consulta, TClientDataSet& DataSet);
