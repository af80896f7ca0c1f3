/*
 * Runs SQL statements with named parameters against Firebird and turns the rows that come back
 * into QVariant values. The text is parsed for its markers when it is set, but the server sees it
 * only at the first executar, which prepares it, builds the input message from the values and
 * either opens a cursor or executes at once. Rows of a select then come one at a time through
 * proximo into linha_. The prepared statement and the input message outlive an execution, so a
 * repeated run pays just for writing the values. The attachment and the transaction are borrowed:
 * each can tell the command to let go, through invalidar for the first and soltarCursor for the
 * second.
 */
#include "core/db/comando.h"

#include "core/db/anexo.h"
#include "core/db/cliente_fb.h"
#include "core/db/erro_banco.h"
#include "core/db/parametros_nomeados.h"
#include "core/db/transacao.h"
#include "platform/win1252.h"

#include <QDate>
#include <atomic>
#include <QDateTime>
#include <QTime>
#include <cstring>
#include <firebird/Interface.h>
#include <ibase.h>

namespace db {

namespace {

// Character set ids as Firebird numbers them. They are compared with what the statement's metadata
// reports, so they cannot be renumbered.
constexpr unsigned kCharsetNone = 0;
constexpr unsigned kCharsetOctets = 1;
constexpr unsigned kCharsetUnicodeFss = 3;
constexpr unsigned kCharsetUtf8 = 4;

// Firebird marks a type that accepts nulls in the lowest bit of its code, so 449 and 448 are both
// SQL_VARYING. Clearing the bit lets the switches below name each type once.
unsigned tipoBase(unsigned tipoSql)
{
    return tipoSql & ~1u;
}

// A negative scale decides between whole and fractional: NUMERIC(9,2) travels as SQL_LONG with
// scale -2 and becomes Numerico, while a plain INTEGER has scale 0 and becomes Inteiro. Blobs of
// subtype 1 are text; those of other subtypes stay bytes.
TipoCampo tipoDe(unsigned tipoSql, int escala, int subtipo)
{
    switch (tipoBase(tipoSql)) {
    case SQL_TEXT:
    case SQL_VARYING:
        return TipoCampo::Texto;
    case SQL_SHORT:
    case SQL_LONG:
        return escala < 0 ? TipoCampo::Numerico : TipoCampo::Inteiro;
    case SQL_INT64:
        return escala < 0 ? TipoCampo::Numerico : TipoCampo::Inteiro64;
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return TipoCampo::Numerico;
    case SQL_TIMESTAMP:
        return TipoCampo::DataHora;
    case SQL_TYPE_DATE:
        return TipoCampo::Data;
    case SQL_TYPE_TIME:
        return TipoCampo::Hora;
    case SQL_BLOB:
        return subtipo == 1 ? TipoCampo::Memo : TipoCampo::Binario;
    case SQL_BOOLEAN:
        return TipoCampo::Booleano;
    default:
        return TipoCampo::Desconhecido;
    }
}

// Must name the same type that lerLinha stores for a value of the column, because a null field is
// a QVariant of this type with no value in it.
QMetaType metaTipo(TipoCampo t)
{
    switch (t) {
    case TipoCampo::Texto:
    case TipoCampo::Memo:
        return QMetaType::fromType<QString>();
    case TipoCampo::Inteiro:
        return QMetaType::fromType<int>();
    case TipoCampo::Inteiro64:
        return QMetaType::fromType<qint64>();
    case TipoCampo::Numerico:
        return QMetaType::fromType<double>();
    case TipoCampo::DataHora:
        return QMetaType::fromType<QDateTime>();
    case TipoCampo::Data:
        return QMetaType::fromType<QDate>();
    case TipoCampo::Hora:
        return QMetaType::fromType<QTime>();
    case TipoCampo::Binario:
        return QMetaType::fromType<QByteArray>();
    case TipoCampo::Booleano:
        return QMetaType::fromType<bool>();
    default:
        return QMetaType();
    }
}

QString decodificarTexto(const char* dados, qsizetype tamanho, unsigned charset)
{
    if (charset == kCharsetUtf8 || charset == kCharsetUnicodeFss)
        return QString::fromUtf8(dados, tamanho);
    // fromRawData wraps the caller's bytes without copying them, which holds because they are
    // decoded before this function returns.
    return plataforma::win1252::decodificar(QByteArray::fromRawData(dados, tamanho));
}

// The divisor for a scaled integer: scale -2 gives 100, and zero or a positive scale gives 1.
double potencia10(int escala)
{
    double p = 1;
    for (int i = 0; i < -escala; ++i)
        p *= 10;
    return p;
}

// The server counts fractions of a second in ten-thousandths and QTime in milliseconds, so a
// fraction of 2500 becomes 250 ms.
QDateTime paraDataHora(const ISC_TIMESTAMP& ts)
{
    unsigned ano, mes, dia, hora, minuto, segundo, fracao;
    cliente::util()->decodeDate(ts.timestamp_date, &ano, &mes, &dia);
    cliente::util()->decodeTime(ts.timestamp_time, &hora, &minuto, &segundo, &fracao);
    return QDateTime(QDate(int(ano), int(mes), int(dia)),
                     QTime(int(hora), int(minuto), int(segundo), int(fracao / 10)));
}

ISC_TIMESTAMP deDataHora(const QDateTime& dt)
{
    ISC_TIMESTAMP ts;
    const QDate d = dt.date();
    // A value with no valid time of day is sent as midnight.
    const QTime t = dt.time().isValid() ? dt.time() : QTime(0, 0);
    ts.timestamp_date = cliente::util()->encodeDate(unsigned(d.year()), unsigned(d.month()), unsigned(d.day()));
    ts.timestamp_time = cliente::util()->encodeTime(unsigned(t.hour()), unsigned(t.minute()), unsigned(t.second()),
                                                    unsigned(t.msec()) * 10);
    return ts;
}

// Reads the whole blob into memory. The id means something just within a transaction that can see
// the row, so the blob must be read while that transaction is open.
QByteArray lerBlob(Anexo& anexo, Transacao& tra, const ISC_QUAD& id)
{
    Status st;
    ISC_QUAD quad = id;
    Posse<Firebird::IBlob> blob(anexo.handle()->openBlob(st.get(), tra.handle(), &quad, 0, nullptr));
    st.verificar();
    QByteArray dados;
    char pedaco[32768];
    for (;;) {
        unsigned lidos = 0;
        const int r = blob->getSegment(st.get(), sizeof(pedaco), pedaco, &lidos);
        // RESULT_SEGMENT means the segment is longer than the buffer and its rest comes with the
        // next call, so those bytes count as well. Any other result ends the loop, and the check
        // after it tells a failure from the end of the data.
        if (r != Firebird::IStatus::RESULT_OK && r != Firebird::IStatus::RESULT_SEGMENT)
            break;
        dados.append(pedaco, lidos);
    }
    st.verificar();
    blob->close(st.get());
    st.verificar();
    // A close that succeeds has already released the interface, so the holder gives the pointer up
    // instead of ending the blob a second time.
    blob.largar();
    return dados;
}

// Creates a blob in the transaction and returns its id, which is what goes into the message in
// place of the content. Pieces are at most 32768 bytes: 70000 bytes go as 32768, 32768 and 4464.
// Empty data makes an empty blob, not a null.
ISC_QUAD gravarBlob(Anexo& anexo, Transacao& tra, const QByteArray& dados)
{
    Status st;
    ISC_QUAD quad;
    Posse<Firebird::IBlob> blob(anexo.handle()->createBlob(st.get(), tra.handle(), &quad, 0, nullptr));
    st.verificar();
    for (qsizetype pos = 0; pos < dados.size(); pos += 32768) {
        const auto n = static_cast<unsigned>(std::min<qsizetype>(32768, dados.size() - pos));
        blob->putSegment(st.get(), n, dados.constData() + pos);
        st.verificar();
    }
    blob->close(st.get());
    st.verificar();
    blob.largar();
    return quad;
}

bool ehTextoSql(unsigned t)
{
    return t == SQL_TEXT || t == SQL_VARYING;
}

}  // namespace

// Registers with the attachment so that invalidar can reach this object when the connection goes
// away. Nothing is sent to the server here.
Comando::Comando(Anexo& anexo, QString sql) : anexo_(&anexo)
{
    anexo_->registrar(this);
    definirSql(sql);
}

// An exception that left a destructor would end the program, so a failure to close the cursor is
// dropped. The cursor goes before the statement it belongs to, and anexo_ is null if invalidar has
// already cut the tie.
Comando::~Comando()
{
    try {
        fechar();
    } catch (...) {
    }
    liberarPreparacao();
    if (anexo_)
        anexo_->desregistrar(this);
}

void Comando::definirSql(const QString& sql)
{
    // The same text, already prepared, changes nothing: the preparation, the parameter values and
    // even an open cursor stay as they are. Callers that reuse a command this way must set or
    // clear the values themselves.
    if (preparado_ && sql == sql_)
        return;
    fechar();
    liberarPreparacao();
    sql_ = sql;
    const SqlPosicional convertido = converterParametros(sql);
    nomesMarcadores_ = convertido.nomes;
    nomesDistintos_ = nomesDistintos(convertido.nomes);
    valores_.assign(static_cast<size_t>(nomesMarcadores_.size()), QVariant());
    // The markers of each distinct name form a chain of indexes, so definirDistinto reaches them
    // without comparing names. For markers A, B, A with distinct names A, B, primeiroMarcador_ is
    // 0, 1 and proximoMarcador_ is 2, -1, -1, where -1 ends a chain. ultimoMarcador holds the tail
    // of each chain while it is built.
    primeiroMarcador_.assign(static_cast<size_t>(nomesDistintos_.size()), -1);
    proximoMarcador_.assign(static_cast<size_t>(nomesMarcadores_.size()), -1);
    std::vector<int> ultimoMarcador(static_cast<size_t>(nomesDistintos_.size()), -1);
    for (qsizetype i = 0; i < nomesMarcadores_.size(); ++i) {
        // A marker without a name joins no chain; its value is set by position.
        if (nomesMarcadores_[i].isEmpty())
            continue;
        const int d = static_cast<int>(nomesDistintos_.indexOf(nomesMarcadores_[i]));
        if (d < 0)
            continue;
        const size_t di = static_cast<size_t>(d);
        if (ultimoMarcador[di] < 0)
            primeiroMarcador_[di] = static_cast<int>(i);
        else
            proximoMarcador_[static_cast<size_t>(ultimoMarcador[di])] = static_cast<int>(i);
        ultimoMarcador[di] = static_cast<int>(i);
    }
}

bool Comando::temParametro(const QString& nome) const
{
    return nomesDistintos_.contains(nome.toUpper());
}

// Gives the value to each marker with this name, since a name used twice in the text is two
// parameters to the server. The name is compared in upper case, and one that matches no marker
// raises.
void Comando::definir(const QString& nome, const QVariant& valor)
{
    const QString chave = nome.toUpper();
    bool achou = false;
    for (qsizetype i = 0; i < nomesMarcadores_.size(); ++i) {
        if (nomesMarcadores_[i] == chave) {
            valores_[static_cast<size_t>(i)] = valor;
            achou = true;
        }
    }
    if (!achou)
        throw EDatabaseError(QStringLiteral("Parâmetro '%1' não encontrado.").arg(nome), 0, {}, sql_);
}

// The position counts markers from 0, not distinct names: with markers A, B, A, position 2 sets
// the second A and leaves the first alone.
void Comando::definirPosicao(int posicao, const QVariant& valor)
{
    if (posicao < 0 || posicao >= static_cast<int>(valores_.size()))
        throw EDatabaseError(QStringLiteral("Parâmetro %1 fora da faixa.").arg(posicao), 0, {}, sql_);
    valores_[static_cast<size_t>(posicao)] = valor;
}

// The index is that of the name in nomesDistintos_; the loop follows the chain built by definirSql
// until it meets -1.
void Comando::definirDistinto(int indice, const QVariant& valor)
{
    if (indice < 0 || indice >= nomesDistintos_.size())
        throw EDatabaseError(QStringLiteral("Parâmetro %1 fora da faixa.").arg(indice), 0, {}, sql_);
    for (int m = primeiroMarcador_[static_cast<size_t>(indice)]; m >= 0; m = proximoMarcador_[static_cast<size_t>(m)])
        valores_[static_cast<size_t>(m)] = valor;
}

// The values become null but keep their number, which montarEntrada compares with what the server
// expects. A parameter not set again is sent as NULL.
void Comando::limparParametros()
{
    for (QVariant& v : valores_)
        v = QVariant();
}

// Tells whether executar opens a cursor. tipoComando_ is filled by preparar and not reset by
// liberarPreparacao, so the answer counts just while a statement is prepared.
bool Comando::ehSelect() const
{
    return tipoComando_ == isc_info_sql_stmt_select || tipoComando_ == isc_info_sql_stmt_select_for_upd;
}

// Drops everything that came from the server's description of the statement, but keeps the text,
// the marker names and the values, so executar can prepare again without the caller's help. It
// does not touch the cursor; where one may be open, the callers let it go first.
void Comando::liberarPreparacao()
{
    entrada_.trocar();
    entradaDescrita_.trocar();
    saida_.trocar();
    stmt_.trocar();
    assinaturaEntrada_.clear();
    descritos_.clear();
    posicoesEntrada_.clear();
    colunas_.clear();
    indicePorNome_.clear();
    linha_.clear();
    preparado_ = false;
}

// Unlike fechar, this also cuts the tie to the attachment for good: with anexo_ null, a later
// preparar raises and the destructor no longer deregisters.
void Comando::invalidar()
{
    pendentes_.clear();
    // The attachment is going away and takes the cursor with it: the cursor
    // is only let go here, not closed on the server.
    if (rs_)
        rs_.largar()->release();
    if (transacaoCursor_) {
        transacaoCursor_->desregistrarCursor(this);
        transacaoCursor_ = nullptr;
    }
    liberarPreparacao();
    anexo_ = nullptr;
}

namespace {
// Totals for the whole process. Relaxed order is enough because no other data is published through
// these counters.
std::atomic<quint64> totalExecutados{0};
std::atomic<quint64> totalPreparados{0};
// Points to a table that belongs to whoever passed it to definirContagem; null means that
// executions are not counted by text.
QHash<QString, quint64>* contagemPorTexto = nullptr;
}  // namespace


void Comando::preparar(Transacao& transacao)
{
    if (!anexo_)
        throw EDatabaseError(QStringLiteral("A conexão do comando foi fechada."), 0, {}, sql_);
    // Whatever a failed preparation left behind goes before a new one.
    liberarPreparacao();
    // sql_ keeps the named form, so the text is converted again here and the server receives the
    // positional one. Its markers come in the same order as nomesMarcadores_, on which the order
    // of the values rests.
    const SqlPosicional convertido = converterParametros(sql_);
    const QByteArray texto = plataforma::win1252::codificarComPerda(convertido.sql);
    Status st;
    // Asks for the statement in SQL dialect 1 and for its metadata in the same call, as the
    // descriptions are read right below.
    stmt_.trocar(anexo_->handle()->prepare(st.get(), transacao.handle(), static_cast<unsigned>(texto.size()),
                                           texto.constData(), 1, Firebird::IStatement::PREPARE_PREFETCH_METADATA));
    st.verificar(sql_);
    totalPreparados.fetch_add(1, std::memory_order_relaxed);
    anexo_->contarPreparacao();
    tipoComando_ = stmt_->getType(st.get());
    entradaDescrita_.trocar(stmt_->getInputMetadata(st.get()));
    saida_.trocar(stmt_->getOutputMetadata(st.get()));
    st.verificar(sql_);
    descreverEntrada(st);
    descreverSaida(st);
    static std::atomic<quint64> preparacoes{0};
    // Each completed preparation in the process gets its own number, starting at 1, so a different
    // preparacao_ means that the columns were described anew.
    preparacao_ = preparacoes.fetch_add(1, std::memory_order_relaxed) + 1;
    // Set last: if anything above raises, the flag is still false and the next executar starts
    // over with a clean preparation.
    preparado_ = true;
}

// Copies how the server describes each parameter. escolherEnvio starts from these descriptions on
// every run, so they must not be changed by the values sent.
void Comando::descreverEntrada(Status& st)
{
    const unsigned n = entradaDescrita_->getCount(st.get());
    descritos_.resize(n);
    for (unsigned i = 0; i < n; ++i) {
        Envio& d = descritos_[i];
        d.tipo = tipoBase(entradaDescrita_->getType(st.get(), i));
        d.tamanho = entradaDescrita_->getLength(st.get(), i);
        d.escala = entradaDescrita_->getScale(st.get(), i);
        d.subtipo = entradaDescrita_->getSubType(st.get(), i);
        d.charset = entradaDescrita_->getCharSet(st.get(), i);
    }
    st.verificar(sql_);
}

void Comando::descreverSaida(Status& st)
{
    const unsigned n = saida_->getCount(st.get());
    // One buffer receives every row of the statement, so a row has to be decoded by lerLinha
    // before the next fetch overwrites it.
    bufferSaida_.assign(saida_->getMessageLength(st.get()), 0);
    colunas_.resize(n);
    for (unsigned i = 0; i < n; ++i) {
        Coluna& c = colunas_[i];
        c.nome = plataforma::win1252::decodificar(QByteArray(saida_->getAlias(st.get(), i)));
        c.tabela = plataforma::win1252::decodificar(QByteArray(saida_->getRelation(st.get(), i)));
        c.campo = plataforma::win1252::decodificar(QByteArray(saida_->getField(st.get(), i)));
        c.tipoSql = saida_->getType(st.get(), i);
        c.escala = saida_->getScale(st.get(), i);
        c.tamanho = saida_->getLength(st.get(), i);
        c.subtipo = saida_->getSubType(st.get(), i);
        c.charset = saida_->getCharSet(st.get(), i);
        c.deslocamento = saida_->getOffset(st.get(), i);
        c.deslocamentoNulo = saida_->getNullOffset(st.get(), i);
        c.tipo = tipoDe(c.tipoSql, c.escala, c.subtipo);
        // When two columns share a name the first one keeps it: in a select of A.ID and B.ID, ID
        // finds column 0, and the second is reached by its index.
        if (!indicePorNome_.contains(c.nome.toUpper()))
            indicePorNome_.insert(c.nome.toUpper(), static_cast<int>(i));
    }
    st.verificar(sql_);
    linha_.assign(n, QVariant());
    // Before any row is read, each field is already a null of its column's type, so a reader can
    // learn the type from an empty result.
    for (unsigned i = 0; i < n; ++i)
        linha_[i] = QVariant(metaTipo(colunas_[i].tipo));
}

// Answers -1 for an unknown name, and for every name while the statement is not prepared, because
// the index is filled by preparar.
int Comando::indiceColuna(const QString& nome) const
{
    return indicePorNome_.value(nome.toUpper(), -1);
}

// Works in three steps: choose how each value travels, rebuild the message if that shape differs
// from the last one, then write the values. Without parameters entrada_ stays empty and the server
// is given no input message.
void Comando::montarEntrada(Transacao& transacao)
{
    const unsigned n = static_cast<unsigned>(descritos_.size());
    if (n != valores_.size())
        throw EDatabaseError(QStringLiteral("O comando espera %1 parâmetros e recebeu %2.").arg(n).arg(valores_.size()),
                             0, {}, sql_);
    if (n == 0)
        return;
    envios_.resize(n);
    assinatura_.clear();
    assinatura_.reserve(n * 3);
    for (unsigned i = 0; i < n; ++i) {
        Envio& e = envios_[i];
        escolherEnvio(i, e);
        // Three numbers per parameter sum up the shape of the message. Two texts of 3 and 5 bytes
        // for a VARCHAR(10) both give length 10 and share a message; a null followed by a double
        // for an integer column changes the type and forces a new one.
        assinatura_.push_back(e.tipo);
        assinatura_.push_back(e.tamanho);
        assinatura_.push_back(static_cast<unsigned>(e.escala) ^ (e.charset << 16) ^ (unsigned(e.subtipo) << 24));
    }
    if (!entrada_ || assinatura_ != assinaturaEntrada_)
        montarMensagemEntrada();
    escreverEntrada(transacao);
}

// What value i is sent as: the server converts to the column's type, so a
// text sent to a numeric parameter fails there with its own message. A null
// value keeps the described type.
void Comando::escolherEnvio(unsigned i, Envio& e) const
{
    const Envio& d = descritos_[i];
    const QVariant& v = valores_[i];
    e.tipo = d.tipo;
    e.tamanho = d.tamanho;
    e.escala = d.escala;
    e.subtipo = d.subtipo;
    e.charset = d.charset;
    e.bytes = QByteArray();
    // The described type stays and escreverEntrada sets the null flag, so no bytes are needed.
    if (v.isNull())
        return;
    // A value of its own kind, sent without scale, subtype or character set.
    auto como = [&e](unsigned tipo, unsigned tamanho) {
        e.tipo = tipo, e.tamanho = tamanho, e.escala = 0, e.subtipo = 0, e.charset = 0;
    };
    switch (v.typeId()) {
    case QMetaType::QString:
    case QMetaType::QChar: {
        // A text is read where the value keeps it; only a character is made one.
        const QString deCaractere = v.typeId() == QMetaType::QChar ? v.toString() : QString();
        const QString& texto =
            v.typeId() == QMetaType::QString ? *static_cast<const QString*>(v.constData()) : deCaractere;
        // A text for a blob has no length limit to respect: its bytes are kept in e.bytes and
        // become a blob when the message is written.
        if (d.tipo == SQL_BLOB) {
            e.bytes = plataforma::win1252::codificarComPerda(texto);
            return;
        }
        // The strict encoder gives no result when a character has no WIN1252 form and leaves its
        // position here, so the message can quote that character.
        qsizetype invalido = 0;
        std::optional<QByteArray> bytes;
        if (d.charset == kCharsetUtf8 || d.charset == kCharsetUnicodeFss)
            bytes = texto.toUtf8();
        else
            bytes = plataforma::win1252::codificar(texto, &invalido);
        if (!bytes) {
            throw EDatabaseError(
                QStringLiteral("O texto do parâmetro '%1' tem o caractere '%2', que o banco de dados (WIN1252) "
                               "não aceita.")
                    .arg(nomesMarcadores_[i].isEmpty() ? QString::number(i + 1) : nomesMarcadores_[i],
                         texto.mid(invalido, 1)),
                0, {}, sql_);
        }
        e.bytes = std::move(*bytes);
        e.tipo = SQL_VARYING;
        e.escala = 0;
        e.subtipo = 0;
        // A text meant for a number or a date has no character set of its own; the server parses
        // it into the column's type.
        if (!ehTextoSql(d.tipo))
            e.charset = kCharsetNone;
        // Within the column's size the message shape stays the same for
        // every value, so the built message is reused.
        const unsigned tam = static_cast<unsigned>(e.bytes.size());
        // For a VARCHAR(10), a 3-byte text is declared with length 10 and a 12-byte one with 12,
        // so the longer one reaches the server whole instead of being cut here. An empty text for
        // a column that is not text is declared with length 1, never 0.
        e.tamanho = (ehTextoSql(d.tipo) && tam <= d.tamanho) ? d.tamanho : std::max(tam, 1u);
        return;
    }
    case QMetaType::Bool:
        if (d.tipo == SQL_BOOLEAN) {
            e.tamanho = 1;
        } else {
            // For a column that is not BOOLEAN, true travels as the integer 1 and false as 0.
            e.tipo = SQL_INT64, e.tamanho = 8, e.escala = 0, e.charset = 0;
        }
        return;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::Short:
    case QMetaType::UShort:
        // The scale must drop to 0 with the type: 5 sent to a NUMERIC(9,2) is converted to 5.00 by
        // the server, while the described scale of -2 would make the same integer mean 0.05.
        como(SQL_INT64, 8);
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        como(SQL_DOUBLE, 8);
        return;
    case QMetaType::QDateTime:
    case QMetaType::QDate:
        // A pure date goes as a date just when the parameter is one. Otherwise it travels as a
        // timestamp at the start of that day, and a QDateTime is a timestamp in either case,
        // converted by the server.
        if (d.tipo == SQL_TYPE_DATE && v.typeId() == QMetaType::QDate)
            como(SQL_TYPE_DATE, 4);
        else
            como(SQL_TIMESTAMP, 8);
        return;
    case QMetaType::QTime:
        como(SQL_TYPE_TIME, 4);
        return;
    case QMetaType::QByteArray:
        e.bytes = v.toByteArray();
        // Outside a blob, bytes are sent as OCTETS, so the server does not treat them as text of
        // some character set.
        if (d.tipo != SQL_BLOB) {
            e.tipo = SQL_VARYING, e.escala = 0, e.subtipo = 0;
            e.charset = kCharsetOctets;
            e.tamanho = std::max<unsigned>(static_cast<unsigned>(e.bytes.size()), 1u);
        }
        return;
    default:
        throw EDatabaseError(QStringLiteral("Tipo de valor não suportado no parâmetro %1 (%2).")
                                 .arg(i + 1)
                                 .arg(QString::fromLatin1(v.typeName())),
                             0, {}, sql_);
    }
}

// The message the values are sent in, of the shape envios_ gives, and where
// each value and its null flag go in it.
void Comando::montarMensagemEntrada()
{
    const unsigned n = static_cast<unsigned>(envios_.size());
    Status st;
    const Posse<Firebird::IMetadataBuilder> b(entradaDescrita_->getBuilder(st.get()));
    st.verificar(sql_);
    for (unsigned i = 0; i < n; ++i) {
        const Envio& e = envios_[i];
        // The low bit declares each parameter nullable, whatever the server described, because any
        // value may be null in the next run of the same message.
        b->setType(st.get(), i, e.tipo | 1u);
        b->setLength(st.get(), i, e.tamanho);
        b->setScale(st.get(), i, e.escala);
        b->setSubType(st.get(), i, e.subtipo);
        b->setCharSet(st.get(), i, e.charset);
    }
    Posse<Firebird::IMessageMetadata> novo(b->getMetadata(st.get()));
    st.verificar(sql_);
    const unsigned tamanho = novo->getMessageLength(st.get());
    // The new message is put together in locals and takes the place of the old one after the last
    // check, so that shape, signature, buffer and positions change together.
    std::vector<std::pair<unsigned, unsigned>> posicoes(n);
    for (unsigned i = 0; i < n; ++i)
        posicoes[i] = {novo->getOffset(st.get(), i), novo->getNullOffset(st.get(), i)};
    st.verificar(sql_);
    entrada_ = std::move(novo);
    assinaturaEntrada_.swap(assinatura_);
    bufferEntrada_.assign(tamanho, 0);
    posicoesEntrada_.swap(posicoes);
}

// Writes at the offsets of the current message, so envios_ and posicoesEntrada_ must describe the
// same shape; montarEntrada sees to that. The transaction is needed for blobs, which are created
// here.
void Comando::escreverEntrada(Transacao& transacao)
{
    unsigned char* buf = bufferEntrada_.data();
    for (size_t i = 0; i < envios_.size(); ++i) {
        const Envio& e = envios_[i];
        const QVariant& v = valores_[i];
        auto* nulo = reinterpret_cast<short*>(buf + posicoesEntrada_[i].second);
        unsigned char* dado = buf + posicoesEntrada_[i].first;
        if (v.isNull()) {
            *nulo = -1;
            continue;
        }
        *nulo = 0;
        switch (e.tipo) {
        case SQL_VARYING: {
            // A varying text is a 2-byte length followed by its bytes. Bytes left over from a
            // longer value of the last run stay in the buffer, but lie beyond this length and are
            // not read.
            const auto len = static_cast<quint16>(e.bytes.size());
            std::memcpy(dado, &len, 2);
            std::memcpy(dado + 2, e.bytes.constData(), len);
            break;
        }
        case SQL_INT64: {
            const qint64 x = v.toLongLong();
            std::memcpy(dado, &x, 8);
            break;
        }
        case SQL_DOUBLE: {
            const double x = v.toDouble();
            std::memcpy(dado, &x, 8);
            break;
        }
        case SQL_BOOLEAN:
            *dado = v.toBool() ? 1 : 0;
            break;
        case SQL_TIMESTAMP: {
            const QDateTime dt = v.typeId() == QMetaType::QDate ? v.toDate().startOfDay() : v.toDateTime();
            const ISC_TIMESTAMP ts = deDataHora(dt);
            std::memcpy(dado, &ts, sizeof ts);
            break;
        }
        case SQL_TYPE_DATE: {
            const QDate d = v.toDate();
            const ISC_DATE x = cliente::util()->encodeDate(unsigned(d.year()), unsigned(d.month()), unsigned(d.day()));
            std::memcpy(dado, &x, sizeof x);
            break;
        }
        case SQL_TYPE_TIME: {
            const QTime t = v.toTime();
            const ISC_TIME x = cliente::util()->encodeTime(unsigned(t.hour()), unsigned(t.minute()),
                                                           unsigned(t.second()), unsigned(t.msec()) * 10);
            std::memcpy(dado, &x, sizeof x);
            break;
        }
        case SQL_BLOB: {
            // The content goes to the server first, in the transaction that will run the
            // statement, and the message carries just the id.
            const ISC_QUAD quad = gravarBlob(*anexo_, transacao, e.bytes);
            std::memcpy(dado, &quad, sizeof quad);
            break;
        }
        default:
            *nulo = -1;
            break;
        }
    }
}

// One status object is reused by the calls of this command, since making one for every fetch would
// be costly. Each call here clears it, so an error must be read or raised before anything else
// asks for the status.
Status& Comando::estado()
{
    if (estado_)
        estado_->limpar();
    else
        estado_ = std::make_unique<Status>();
    return *estado_;
}

void Comando::fecharCursorServidor()
{
    if (rs_) {
        Status& st = estado();
        rs_->close(st.get());
        // A successful close releases the result set itself; after a failed one it has to be
        // released here. The error is not raised, and the command ends without a cursor either
        // way.
        if (st.temErro())
            rs_.largar()->release();
        else
            rs_.largar();
    }
    if (transacaoCursor_) {
        transacaoCursor_->desregistrarCursor(this);
        transacaoCursor_ = nullptr;
    }
}

// Ends the current result, including the rows soltarCursor put aside. The preparation and the
// values stay, ready for another executar.
void Comando::fechar()
{
    pendentes_.clear();
    fecharCursorServidor();
}

// The table is used by the executions that follow, so it must live until another one, or null, is
// set in its place.
void Comando::definirContagem(QHash<QString, quint64>* Contagem) { contagemPorTexto = Contagem; }

quint64 Comando::executados()
{
    return totalExecutados.load(std::memory_order_relaxed);
}

quint64 Comando::preparados()
{
    return totalPreparados.load(std::memory_order_relaxed);
}

// Counts the run before it starts, so failed executions are in the totals too. The statement is
// prepared here if it is not yet.
void Comando::executar(Transacao& transacao)
{
    totalExecutados.fetch_add(1, std::memory_order_relaxed);
    if (anexo_)
        anexo_->contarExecucao();
    if (contagemPorTexto)
        ++(*contagemPorTexto)[sql_];
    // The previous result must go first: the same statement cannot open a second cursor while one
    // is open, and old pending rows would be served ahead of the new ones.
    fechar();
    if (!preparado_)
        preparar(transacao);
    montarEntrada(transacao);
    // -1 means that the server has not been asked; linhasAfetadas asks on its first call after the
    // run.
    afetadas_ = -1;
    Status& st = estado();
    if (ehSelect()) {
        rs_.trocar(stmt_->openCursor(st.get(), transacao.handle(), entrada_.get(), bufferEntrada_.data(),
                                     saida_.get(), 0));
        st.verificar(sql_);
        // Noted after the open succeeded, so a failed open leaves no registration behind. lerLinha
        // needs the transaction to open the blobs of each row.
        transacaoCursor_ = &transacao;
        transacao.registrarCursor(this);
        return;
    }
    // A statement that is not a select but has output, such as a procedure call, returns one row
    // with the execution itself. That row is in linha_ right away, and proximo answers false after
    // it.
    const bool temSaida = !colunas_.empty();
    stmt_->execute(st.get(), transacao.handle(), entrada_.get(), entrada_ ? bufferEntrada_.data() : nullptr,
                   temSaida ? saida_.get() : nullptr, temSaida ? bufferSaida_.data() : nullptr);
    if (tipoComando_ == isc_info_sql_stmt_ddl) {
        // A schema change is checked against the catalogue when it is
        // prepared: the next run of the same text must see the catalogue as
        // it is then, so it is prepared again.
        const bool falhou = st.temErro();
        liberarPreparacao();
        if (falhou)
            st.verificar(sql_);
        return;
    }
    st.verificar(sql_);
    if (temSaida) {
        // There is no cursor to register here; the transaction is set just so that lerLinha can
        // read the row's blobs.
        transacaoCursor_ = &transacao;
        lerLinha(bufferSaida_.data(), linha_);
        transacaoCursor_ = nullptr;
    }
}

// The answer is kept until the next executar. It is 0 for a select, for a schema change, whose
// statement is already gone, and when the server cannot tell.
int Comando::linhasAfetadas()
{
    // Asked of the server only on demand: it is one more call into the
    // engine, which most statements never need.
    if (afetadas_ < 0) {
        afetadas_ = 0;
        if (stmt_ && !ehSelect()) {
            Status& st = estado();
            const ISC_UINT64 n = stmt_->getAffectedRecords(st.get());
            afetadas_ = st.temErro() ? 0 : static_cast<int>(n);
        }
    }
    return afetadas_;
}

bool Comando::proximo()
{
    // Rows taken over by soltarCursor are served first and in their order; they need neither
    // cursor nor transaction.
    if (!pendentes_.empty()) {
        linha_ = std::move(pendentes_.front());
        pendentes_.pop_front();
        return true;
    }
    if (!rs_)
        return false;
    Status& st = estado();
    const int r = rs_->fetchNext(st.get(), bufferSaida_.data());
    if (r == Firebird::IStatus::RESULT_OK) {
        lerLinha(bufferSaida_.data(), linha_);
        return true;
    }
    if (st.temErro()) {
        // The exception is built before the cursor is closed, because closing clears the shared
        // status that holds the error.
        try {
            st.verificar(sql_);
        } catch (...) {
            fecharCursorServidor();
            throw;
        }
    }
    // At the end the cursor is closed at once, which frees the transaction from it. Later calls
    // answer false, and linha_ still holds the last row.
    fecharCursorServidor();
    return false;
}

// Brings the rest of the result into memory, so that reading can go on once the cursor is gone. If
// 2 of 5 rows were read, the other 3 go to pendentes_ and the next proximo delivers the third. It
// has to run while the transaction is still open, because the blobs of those rows are read here as
// well.
void Comando::soltarCursor()
{
    if (!rs_)
        return;
    const std::vector<QVariant> atual = linha_;
    Status st;
    while (rs_->fetchNext(st.get(), bufferSaida_.data()) == Firebird::IStatus::RESULT_OK) {
        std::vector<QVariant> linha(colunas_.size());
        lerLinha(bufferSaida_.data(), linha);
        pendentes_.push_back(std::move(linha));
    }
    linha_ = atual;
    fecharCursorServidor();
}

void Comando::lerLinha(const unsigned char* buf, std::vector<QVariant>& destino)
{
    destino.resize(colunas_.size());
    for (size_t i = 0; i < colunas_.size(); ++i) {
        const Coluna& c = colunas_[i];
        // A null flag other than zero means that the data bytes have no meaning, so they are not
        // looked at.
        if (*reinterpret_cast<const short*>(buf + c.deslocamentoNulo)) {
            destino[i] = QVariant(metaTipo(c.tipo));
            continue;
        }
        const unsigned char* d = buf + c.deslocamento;
        switch (tipoBase(c.tipoSql)) {
        case SQL_TEXT:
            // A CHAR fills its whole length, and its trailing blanks are kept. OCTETS are not
            // text, so Latin-1 maps each byte to the character of the same number and none is
            // lost.
            destino[i] = c.charset == kCharsetOctets
                             ? QVariant(QString::fromLatin1(reinterpret_cast<const char*>(d), c.tamanho))
                             : QVariant(decodificarTexto(reinterpret_cast<const char*>(d), c.tamanho, c.charset));
            break;
        case SQL_VARYING: {
            quint16 len;
            std::memcpy(&len, d, 2);
            destino[i] = decodificarTexto(reinterpret_cast<const char*>(d + 2), len, c.charset);
            break;
        }
        case SQL_SHORT: {
            qint16 x;
            // Values are copied out of the raw buffer instead of being read through a cast
            // pointer, which would depend on alignment.
            std::memcpy(&x, d, 2);
            // A stored 1250 with scale -2 becomes 12.5; with scale 0 the integer is kept as it is.
            destino[i] = c.escala < 0 ? QVariant(x / potencia10(c.escala)) : QVariant(int(x));
            break;
        }
        case SQL_LONG: {
            qint32 x;
            std::memcpy(&x, d, 4);
            destino[i] = c.escala < 0 ? QVariant(x / potencia10(c.escala)) : QVariant(int(x));
            break;
        }
        case SQL_INT64: {
            qint64 x;
            std::memcpy(&x, d, 8);
            destino[i] = c.escala < 0 ? QVariant(double(x) / potencia10(c.escala)) : QVariant(x);
            break;
        }
        case SQL_FLOAT: {
            float x;
            std::memcpy(&x, d, 4);
            destino[i] = double(x);
            break;
        }
        case SQL_DOUBLE:
        case SQL_D_FLOAT: {
            double x;
            std::memcpy(&x, d, 8);
            destino[i] = x;
            break;
        }
        case SQL_TIMESTAMP: {
            ISC_TIMESTAMP ts;
            std::memcpy(&ts, d, sizeof ts);
            destino[i] = paraDataHora(ts);
            break;
        }
        case SQL_TYPE_DATE: {
            ISC_DATE x;
            std::memcpy(&x, d, sizeof x);
            unsigned ano, mes, dia;
            cliente::util()->decodeDate(x, &ano, &mes, &dia);
            destino[i] = QDate(int(ano), int(mes), int(dia));
            break;
        }
        case SQL_TYPE_TIME: {
            ISC_TIME x;
            std::memcpy(&x, d, sizeof x);
            unsigned h, m, s, f;
            cliente::util()->decodeTime(x, &h, &m, &s, &f);
            destino[i] = QTime(int(h), int(m), int(s), int(f / 10));
            break;
        }
        case SQL_BOOLEAN:
            destino[i] = *d != 0;
            break;
        case SQL_BLOB: {
            ISC_QUAD quad;
            std::memcpy(&quad, d, sizeof quad);
            // The row holds just the blob's id, and opening it takes the transaction of the
            // cursor.
            if (!transacaoCursor_)
                throw EDatabaseError(QStringLiteral("Blob lido fora de uma transação."), 0, {}, sql_);
            const QByteArray dados = lerBlob(*anexo_, *transacaoCursor_, quad);
            destino[i] = c.subtipo == 1 ? QVariant(decodificarTexto(dados.constData(), dados.size(), c.charset))
                                        : QVariant(dados);
            break;
        }
        default:
            destino[i] = QVariant();
            break;
        }
    }
}

}  // namespace db
