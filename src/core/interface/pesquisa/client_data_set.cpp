/*
 * Implements an in-memory table with a cursor, one-row editing and sorting. Rows stay in linhas_
 * in order of entry, while ordem_ holds their indexes in the active order and pos_ is a place in
 * ordem_, so sorting never moves a row. Fields hold no values: they read and write cells through
 * the data set. Changes reach the grids through the avisar methods, which stay silent while
 * controls are disabled. The PCopia functions at the end fill a data set from a query.
 */
#include "core/interface/pesquisa/client_data_set.h"

#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"

#include <QDateTime>
#include <algorithm>

TCampoMemoria::TCampoMemoria(TClientDataSet* DataSet, int Indice, QString Nome)
    : dataSet_(DataSet), indice_(Indice), nome_(std::move(Nome))
{
}

QVariant TCampoMemoria::Value() const
{
    if (!dataSet_->Active() || dataSet_->IsEmpty())
        return {};
    // While TextoNaLinha is reading a cell, every field answers for that row instead of the
    // cursor's, so a text handler that consults other fields sees the row being drawn.
    if (dataSet_->linhaLeitura_ >= 0)
        return dataSet_->ValorNaLinha(dataSet_->linhaLeitura_, indice_);
    return dataSet_->celula(indice_);
}

void TCampoMemoria::SetValue(const QVariant& Valor)
{
    const auto estado = dataSet_->State();
    if (estado != TClientDataSet::dsEdit && estado != TClientDataSet::dsInsert)
        throw Exception(QStringLiteral("O campo '%1' só pode ser alterado em edição.").arg(nome_));
    dataSet_->celula(indice_) = Valor;
    dataSet_->avisarLinha(dataSet_->pos_);
}

QString TCampoMemoria::DisplayText()
{
    QString texto = AsString();
    if (OnGetText)
        OnGetText(*this, texto, true);
    return texto;
}

TClientDataSet::TClientDataSet(QObject* Dono) : QObject(Dono) {}

TClientDataSet::~TClientDataSet() = default;

TCampoMemoria& TClientDataSet::AddField(const QString& Nome)
{
    // FieldCount() is taken before the push, so the index equals the field's place in campos_ and
    // in each row.
    campos_.push_back(std::make_unique<TCampoMemoria>(this, FieldCount(), Nome));
    // Rows that already exist gain a null cell, keeping one cell per field in every row.
    for (QVariantList& l : linhas_)
        l.append(QVariant());
    return *campos_.back();
}

void TClientDataSet::ClearFields()
{
    if (Active())
        throw Exception(QStringLiteral("Operação não permitida com o conjunto de dados aberto."));
    campos_.clear();
}

void TClientDataSet::CreateDataSet()
{
    // Only the rows are dropped; the fields, the index definitions and the active index stay as
    // they were.
    linhas_.clear();
    ordem_.clear();
    estado_ = dsBrowse;
    pos_ = 0;
    eof_ = bof_ = true;
    avisarReinicio();
}

void TClientDataSet::Close()
{
    linhas_.clear();
    ordem_.clear();
    estado_ = dsInactive;
    pos_ = 0;
    eof_ = bof_ = true;
    avisarReinicio();
}

TCampoMemoria* TClientDataSet::FindField(const QString& Nome)
{
    for (auto& c : campos_)
        if (c->FieldName().compare(Nome, Qt::CaseInsensitive) == 0)
            return c.get();
    return nullptr;
}

TCampoMemoria& TClientDataSet::FieldByName(const QString& Nome)
{
    if (TCampoMemoria* c = FindField(Nome))
        return *c;
    throw Exception(QStringLiteral("Campo '%1' não encontrado.").arg(Nome));
}

void TClientDataSet::exigirAtivo() const
{
    if (!Active())
        throw Exception(QStringLiteral("O conjunto de dados está fechado."));
}

QVariant& TClientDataSet::celula(int Campo)
{
    return linhas_.at(static_cast<size_t>(ordem_.at(static_cast<size_t>(pos_))))[Campo];
}

void TClientDataSet::posicionar(int Pos)
{
    // A pending edit is posted before the cursor leaves its row. Out-of-range positions are
    // clamped: with 5 rows, 9 becomes 4 and -1 becomes 0; an empty set stays at 0.
    if (estado_ == dsEdit || estado_ == dsInsert)
        Post();
    const int anterior = pos_;
    pos_ = std::clamp(Pos, 0, std::max(0, RecordCount() - 1));
    if (pos_ != anterior)
        avisarCursor();
}

bool TClientDataSet::Locate(const QString& Campos, const QVariantList& Valores)
{
    exigirAtivo();
    const QStringList nomes = Campos.split(QLatin1Char(';'));
    if (nomes.size() != Valores.size())
        throw Exception(QStringLiteral("Número de valores diferente do número de campos em '%1'.").arg(Campos));
    std::vector<int> campos;
    // Names are resolved to indexes before the scan, so an unknown field raises before the cursor
    // moves or an edit is posted.
    for (const QString& n : nomes)
        campos.push_back(FieldByName(n.trimmed()).Index());
    for (size_t p = 0; p < ordem_.size(); ++p) {
        const QVariantList& linha = linhas_.at(static_cast<size_t>(ordem_.at(p)));
        bool igual = true;
        for (size_t i = 0; i < campos.size() && igual; ++i)
            igual = linha.at(campos.at(i)) == Valores.at(static_cast<qsizetype>(i));
        if (igual) {
            posicionar(static_cast<int>(p));
            eof_ = bof_ = false;
            return true;
        }
    }
    return false;
}

void TClientDataSet::SetRecNo(int RecNo)
{
    exigirAtivo();
    posicionar(RecNo - 1);
    // Record numbers start at 1 and pos_ at 0. Landing on a row clears both flags, even on the
    // first or last one; only an empty set leaves them true.
    eof_ = bof_ = IsEmpty();
}

void TClientDataSet::First()
{
    exigirAtivo();
    posicionar(0);
    eof_ = IsEmpty();
    bof_ = true;
}

void TClientDataSet::Last()
{
    exigirAtivo();
    posicionar(RecordCount() - 1);
    eof_ = true;
    bof_ = IsEmpty();
}

void TClientDataSet::Next()
{
    exigirAtivo();
    // On the last row the cursor stays and only eof_ changes, which is what ends a loop on Eof.
    // With 3 rows, two calls reach position 2 and the third sets eof_. A pending edit is still
    // posted, as in a real move.
    if (pos_ + 1 >= RecordCount()) {
        if (estado_ == dsEdit || estado_ == dsInsert)
            Post();
        eof_ = true;
        return;
    }
    posicionar(pos_ + 1);
    eof_ = bof_ = false;
}

void TClientDataSet::Prior()
{
    exigirAtivo();
    if (pos_ <= 0) {
        if (estado_ == dsEdit || estado_ == dsInsert)
            Post();
        bof_ = true;
        return;
    }
    posicionar(pos_ - 1);
    eof_ = bof_ = false;
}

void TClientDataSet::AppendRecord(const QVariantList& Valores)
{
    Append();
    QVariantList& linha = linhas_.at(static_cast<size_t>(ordem_.at(static_cast<size_t>(pos_))));
    // Cells are written directly, without a linhaAlterada for each. Surplus values are ignored and
    // missing ones leave their cells null.
    for (int i = 0; i < std::min<int>(Valores.size(), FieldCount()); ++i)
        linha[i] = Valores.at(i);
    Post();
}

void TClientDataSet::Append()
{
    exigirAtivo();
    if (estado_ != dsBrowse)
        Post();
    QVariantList linha;
    for (int i = 0; i < FieldCount(); ++i)
        linha.append(QVariant());
    linhas_.push_back(linha);
    // The new row is last both in storage and in the active order; it takes its sorted place only
    // when Post runs with an index active.
    ordem_.push_back(static_cast<int>(linhas_.size()) - 1);
    pos_ = RecordCount() - 1;
    estado_ = dsInsert;
    eof_ = bof_ = false;
    // The grids reread the rows first, so the new row is known to them when the cursor signal
    // points at it.
    avisarReinicio();
    avisarCursor();
}

void TClientDataSet::Edit()
{
    exigirAtivo();
    // A second Edit during an edit is ignored, so copia_ keeps the row as it was before the first
    // one and Cancel can restore it.
    if (estado_ != dsBrowse || IsEmpty())
        return;
    copia_ = linhas_.at(static_cast<size_t>(ordem_.at(static_cast<size_t>(pos_))));
    estado_ = dsEdit;
}

void TClientDataSet::Post()
{
    if (estado_ != dsEdit && estado_ != dsInsert)
        return;
    estado_ = dsBrowse;
    copia_.clear();
    // Without an active index a posted row keeps its place, so there is nothing to sort or
    // announce.
    if (!indiceCampos_.isEmpty() || !indiceNome_.isEmpty()) {
        ordenar();
        avisarReinicio();
        avisarCursor();
    }
}

void TClientDataSet::Cancel()
{
    if (estado_ == dsEdit) {
        linhas_.at(static_cast<size_t>(ordem_.at(static_cast<size_t>(pos_)))) = copia_;
        estado_ = dsBrowse;
        avisarLinha(pos_);
    } else if (estado_ == dsInsert) {
        const int linha = ordem_.at(static_cast<size_t>(pos_));
        linhas_.erase(linhas_.begin() + linha);
        ordem_.erase(ordem_.begin() + pos_);
        // Erasing a row shifts the later ones down, so the indexes above it drop by one. Erasing
        // row 1 from the order 2, 1, 0 leaves 2, 0, which becomes 1, 0.
        for (int& o : ordem_)
            if (o > linha)
                --o;
        estado_ = dsBrowse;
        pos_ = std::clamp(pos_, 0, std::max(0, RecordCount() - 1));
        avisarReinicio();
        avisarCursor();
    }
    copia_.clear();
}

void TClientDataSet::DisableControls()
{
    ++controlesSuspensos_;
}

void TClientDataSet::EnableControls()
{
    // Calls nest: two DisableControls need two EnableControls. A surplus call is ignored, so the
    // counter can't go negative.
    if (controlesSuspensos_ == 0)
        return;
    if (--controlesSuspensos_ == 0) {
        emit dadosReiniciados();
        emit cursorMovido(IsEmpty() ? -1 : pos_);
    }
}

void TClientDataSet::SetIndexFieldNames(const QString& Campos)
{
    // Field order and named index exclude each other: setting one clears the other, here and in
    // SetIndexName.
    indiceCampos_ = Campos;
    indiceNome_.clear();
    ordenar();
    avisarReinicio();
    avisarCursor();
}

void TClientDataSet::AddIndex(const QString& Nome, const QString& Campos, bool Descendente)
{
    indices_.append({Nome, Campos.split(QLatin1Char(';'), Qt::SkipEmptyParts), Descendente});
}

bool TClientDataSet::IndexExists(const QString& Nome) const
{
    return std::any_of(indices_.begin(), indices_.end(),
                       [&](const Indice& i) { return i.nome.compare(Nome, Qt::CaseInsensitive) == 0; });
}

void TClientDataSet::SetIndexName(const QString& Nome)
{
    if (!Nome.isEmpty() && !IndexExists(Nome))
        throw Exception(QStringLiteral("Índice '%1' não encontrado.").arg(Nome));
    indiceNome_ = Nome;
    indiceCampos_.clear();
    ordenar();
    avisarReinicio();
    avisarCursor();
}

void TClientDataSet::ordenar()
{
    // Remembers the storage index of the current row, because its position is about to change.
    const int atual = IsEmpty() ? -1 : ordem_.at(static_cast<size_t>(pos_));
    QStringList nomes;
    bool descendente = false;
    if (!indiceNome_.isEmpty()) {
        // The loop doesn't stop at a match, so among indexes with the same name the last one added
        // counts.
        for (const Indice& i : indices_)
            if (i.nome.compare(indiceNome_, Qt::CaseInsensitive) == 0) {
                nomes = i.campos;
                descendente = i.descendente;
            }
    } else {
        nomes = indiceCampos_.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    }
    QList<int> chaves;
    for (const QString& n : nomes)
        chaves << FieldByName(n.trimmed()).Index();

    // Sorting starts again from the order of entry and is stable, so equal rows stay in that
    // order, and with no keys the order of entry itself comes back.
    std::vector<int> ordem(linhas_.size());
    for (size_t i = 0; i < ordem.size(); ++i)
        ordem[i] = static_cast<int>(i);
    auto comparar = [&](int a, int b) {
        for (int c : chaves) {
            const QVariant& va = linhas_.at(static_cast<size_t>(a)).at(c);
            const QVariant& vb = linhas_.at(static_cast<size_t>(b)).at(c);
            // Null sorts below any value: ascending gives null, 3, 7 and descending gives 7, 3,
            // null.
            if (va.isNull() != vb.isNull())
                return va.isNull() ? -1 : 1;
            const auto r = QVariant::compare(va, vb);
            if (r == QPartialOrdering::Less)
                return -1;
            if (r == QPartialOrdering::Greater)
                return 1;
            // Values that QVariant cannot order against each other are compared as text.
            if (r == QPartialOrdering::Unordered) {
                const int t = va.toString().compare(vb.toString());
                if (t != 0)
                    return t;
            }
        }
        return 0;
    };
    std::stable_sort(ordem.begin(), ordem.end(), [&](int a, int b) {
        const int r = comparar(a, b);
        return descendente ? r > 0 : r < 0;
    });
    ordem_ = ordem;
    // The cursor follows its row: if row 4 was current and now stands third, pos_ becomes 2.
    if (atual >= 0)
        pos_ = static_cast<int>(std::find(ordem_.begin(), ordem_.end(), atual) - ordem_.begin());
}

QVariant TClientDataSet::ValorNaLinha(int Linha, int Campo) const
{
    if (Linha < 0 || Linha >= RecordCount() || Campo < 0 || Campo >= FieldCount())
        return {};
    return linhas_.at(static_cast<size_t>(ordem_.at(static_cast<size_t>(Linha)))).at(Campo);
}

QString TClientDataSet::TextoNaLinha(int Linha, int Campo)
{
    if (Linha < 0 || Linha >= RecordCount() || Campo < 0 || Campo >= FieldCount())
        return {};
    const int anterior = linhaLeitura_;
    linhaLeitura_ = Linha;
    // Puts the previous reading row back on every way out, including a handler that throws;
    // otherwise fields would go on reading the drawn row instead of the cursor's.
    struct Volta {
        int& destino;
        int valor;
        ~Volta() { destino = valor; }
    } volta{linhaLeitura_, anterior};
    return Fields(Campo).DisplayText();
}

void TClientDataSet::avisarReinicio()
{
    // Signals are dropped while controls are disabled, not queued; EnableControls makes up for
    // them with a full reread.
    if (!ControlsDisabled())
        emit dadosReiniciados();
}

void TClientDataSet::avisarLinha(int Linha)
{
    if (!ControlsDisabled())
        emit linhaAlterada(Linha);
}

void TClientDataSet::avisarCursor()
{
    if (!ControlsDisabled())
        emit cursorMovido(IsEmpty() ? -1 : pos_);
}

void PCopiaQueryDataSet(TSQLQuery& Query, TClientDataSet& DataSet)
{
    if (!Query.Active())
        Query.Open();
    // Close has to come first, since ClearFields raises on an open data set. The active index
    // survives both calls, so the new columns must include its fields.
    DataSet.Close();
    DataSet.ClearFields();
    for (int i = 0; i < Query.FieldCount(); ++i)
        DataSet.AddField(Query.Fields(i).FieldName()).DataType = Query.Fields(i).Tipo();
    DataSet.CreateDataSet();
    // Spares the grids a reread per row; First runs before EnableControls so that they are told of
    // the cursor already on the first row.
    DataSet.DisableControls();
    for (Query.First(); !Query.Eof(); Query.Next()) {
        QVariantList valores;
        for (int i = 0; i < Query.FieldCount(); ++i)
            valores << Query.Fields(i).Value();
        DataSet.AppendRecord(valores);
    }
    DataSet.First();
    DataSet.EnableControls();
}

void PCopiaConsultaDataSet(TCustomConnection* Conexao, const TCondicaoSQL& Consulta, TClientDataSet& DataSet)
{
    TSQLQuery q(Conexao);
    q.SQL() << Consulta.Texto;
    for (const auto& [nome, valor] : Consulta.Parametros)
        q.ParamByName(nome).Value = valor;
    PCopiaQueryDataSet(q, DataSet);
}
