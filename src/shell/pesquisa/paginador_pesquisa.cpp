/*
 * Keeps one search open at a time and feeds its rows into a data set owned elsewhere, in blocks of
 * tamanho_. Abrir stores the statement with its parameters and reads the first block; CarregarMais
 * runs the same statement again from the number of rows already held. haMais_ links the two and
 * ends the reading at the first block that comes back short.
 */
#include "shell/pesquisa/paginador_pesquisa.h"

#include "core/db/field.h"
#include "core/db/sql_query.h"
#include "core/interface/pesquisa/client_data_set.h"

TPaginadorPesquisa::TPaginadorPesquisa(TCustomConnection* Conexao, TClientDataSet* DataSet, int TamanhoPagina)
    : conexao_(Conexao), dataSet_(DataSet), tamanho_(TamanhoPagina)
{
}

QString TPaginadorPesquisa::ComPagina(const QString& Texto, int Inicio, int Quantidade)
{
    // ROWS counts from 1 and includes both ends: Inicio 0 with Quantidade 100 gives "Rows 1 To
    // 100", Inicio 100 gives "Rows 101 To 200".
    return Texto + QStringLiteral("\rRows %1 To %2").arg(Inicio + 1).arg(Inicio + Quantidade);
}

void TPaginadorPesquisa::Abrir(const TCondicaoSQL& Consulta)
{
    consulta_ = Consulta;
    haMais_ = false;
    dataSet_->Close();
    TSQLQuery q(conexao_);
    q.SQL() << ComPagina(consulta_.Texto, 0, tamanho_);
    for (const auto& [nome, valor] : consulta_.Parametros)
        q.ParamByName(nome).Value = valor;
    try {
        PCopiaQueryDataSet(q, *dataSet_);
    } catch (...) {
        dataSet_->Close();
        throw;
    }
    // A result of exactly 100 rows with pages of 100 still leaves this true; the next CarregarMais
    // then reads nothing and clears it.
    haMais_ = dataSet_->RecordCount() == tamanho_;
}

bool TPaginadorPesquisa::CarregarMais()
{
    if (!haMais_ || !dataSet_->Active())
        return false;
    TSQLQuery q(conexao_);
    // The offset is the data set's own row count, so rows added to or removed from it by other
    // code would shift the next page.
    q.SQL() << ComPagina(consulta_.Texto, dataSet_->RecordCount(), tamanho_);
    for (const auto& [nome, valor] : consulta_.Parametros)
        q.ParamByName(nome).Value = valor;
    q.Open();
    const int atual = dataSet_->RecNo();
    int lidas = 0;
    dataSet_->DisableControls();
    for (; !q.Eof(); q.Next(), ++lidas) {
        QVariantList valores;
        // Values are matched by position, which holds because each page runs the statement that
        // gave the data set its columns.
        for (int i = 0; i < dataSet_->FieldCount(); ++i)
            valores << q.Fields(i).Value();
        dataSet_->AppendRecord(valores);
    }
    haMais_ = lidas == tamanho_;
    dataSet_->SetRecNo(atual);
    dataSet_->EnableControls();
    return lidas > 0;
}

void TPaginadorPesquisa::Fechar()
{
    haMais_ = false;
    dataSet_->Close();
}

void TPaginadorPesquisa::CarregarAoChegarAoFim(QObject* Contexto)
{
    QObject::connect(dataSet_, &TClientDataSet::cursorMovido, Contexto, [this, Contexto](int Linha) {
        // The load is queued so that rows are not appended while the data set is still announcing
        // the cursor move. Both lambdas use this paginator, which must live as long as the
        // connection.
        if (haMais_ && Linha >= 0 && Linha == dataSet_->RecordCount() - 1)
            QMetaObject::invokeMethod(Contexto, [this] { CarregarMais(); }, Qt::QueuedConnection);
    });
}

void PCondicaoIniciadaPor(const QString& Coluna, const QString& Parametro, const QString& Texto, QStringList& Condicoes,
                          TCondicaoSQL& Filtro)
{
    if (Texto.contains(QLatin1Char('%')) || Texto.contains(QLatin1Char('_'))) {
        Condicoes << Coluna + QStringLiteral(" LIKE :") + Parametro;
        Filtro.Parametros.append({Parametro, Texto + QLatin1Char('%')});
    } else {
        Condicoes << Coluna + QStringLiteral(" STARTING WITH :") + Parametro;
        Filtro.Parametros.append({Parametro, Texto});
    }
}
