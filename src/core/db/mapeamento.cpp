/*
 * Turns the property list of a model class into column descriptions and uses them to move values
 * between model objects, result rows and statement parameters. A class's mapping is built once, on
 * first request, from its properties and their class-info facts, then shared by later callers.
 * Reading goes from a query row through the field indexes a reader resolved beforehand into the
 * model; writing goes from the model into the parameters a binder matched by name. Both end in the
 * per-column conversions, which try a typed access without a variant first and fall back to the
 * generic property access. Readers and binders keep pointers to the mapping, query or parameters
 * they were given, so those must outlive them.
 */
#include "core/db/mapeamento.h"

#include "core/datas/datas.h"
#include "core/db/custom_connection.h"
#include "core/db/field.h"
#include "core/db/params.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"

#include <QDateTime>
#include <QHash>
#include <QMetaClassInfo>
#include <memory>
#include <optional>
#include <mutex>

namespace db {

namespace {

// The two optional facts tell "not stated" apart from "stated as false", so that the constructor
// can fall back to the fact given for the whole table.
struct Fatos {
    QString coluna;
    bool nova = false;
    bool blob = false;
    bool leitura = false;
    bool fora = false;
    std::optional<bool> dia;
    std::optional<bool> zeroGravado;
};

// Facts are separated by commas, and spaces around them are ignored: "coluna=COD_X, nova" gives
// the column name COD_X and sets nova. Facts are matched with their exact case, and the last of
// two contradicting ones wins. Dono is used only to name the property in the error.
void lerFatos(const char* Texto, Fatos& f, const QMetaObject& Classe, const char* Dono)
{
    for (const QString& bruto : QString::fromLatin1(Texto).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString fato = bruto.trimmed();
        if (fato.startsWith(QLatin1String("coluna=")))
            f.coluna = fato.mid(7).trimmed();
        else if (fato == QLatin1String("nova"))
            f.nova = true;
        else if (fato == QLatin1String("blob"))
            f.blob = true;
        else if (fato == QLatin1String("leitura"))
            f.leitura = true;
        else if (fato == QLatin1String("fora"))
            f.fora = true;
        else if (fato == QLatin1String("dia"))
            f.dia = true;
        else if (fato == QLatin1String("zero=data"))
            f.zeroGravado = true;
        else if (fato == QLatin1String("zero=nulo"))
            f.zeroGravado = false;
        else
            // A misspelt fact would silently change how a column is stored.
            throw Exception(QStringLiteral("Fato de coluna desconhecido em %1.%2: %3")
                                .arg(QString::fromLatin1(Classe.className()), QString::fromLatin1(Dono), fato));
    }
}

// A class-info key that is absent gives the default facts, so a property without an entry is an
// ordinary column under its own name.
Fatos fatosDe(const QMetaObject& Classe, const char* Chave)
{
    Fatos f;
    const int i = Classe.indexOfClassInfo(Chave);
    if (i >= 0)
        lerFatos(Classe.classInfo(i).value(), f, Classe, Chave);
    return f;
}

// Int is left out on purpose: it has its own column kind, with a direct read and write. These
// types all go through 64 bits instead.
bool ehOutroInteiro(int Tipo)
{
    switch (Tipo) {
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return true;
    default:
        return false;
    }
}

bool ehObjeto(const QMetaType& Tipo)
{
    const auto f = Tipo.flags();
    return f.testFlag(QMetaType::PointerToGadget) || f.testFlag(QMetaType::PointerToQObject)
           || f.testFlag(QMetaType::IsPointer) || f.testFlag(QMetaType::IsGadget);
}

// The kind of column a property is; false for a property that holds an
// object and so is no column.
bool tipoDe(const QMetaProperty& p, ColunaModelo& c)
{
    const QMetaType tipo = p.metaType();
    // Enumerations are tested before the type switch, since their type ids are none of those
    // listed there and would end in the exception.
    if (p.isEnumType() || tipo.flags().testFlag(QMetaType::IsEnumeration)) {
        c.tipo = TipoColunaModelo::Enumeracao;
        c.enumeracao = p.enumerator();
        return true;
    }
    if (ehObjeto(tipo))
        return false;
    if (ehOutroInteiro(tipo.id())) {
        c.tipo = TipoColunaModelo::Inteiro64;
        return true;
    }
    switch (tipo.id()) {
    case QMetaType::QString:
        c.tipo = TipoColunaModelo::Texto;
        return true;
    case QMetaType::Int:
        c.tipo = TipoColunaModelo::Inteiro;
        return true;
    case QMetaType::Double:
    case QMetaType::Float:
        c.tipo = TipoColunaModelo::Real;
        return true;
    case QMetaType::Bool:
        c.tipo = TipoColunaModelo::Logico;
        return true;
    case QMetaType::QDateTime:
        c.tipo = TipoColunaModelo::DataHora;
        return true;
    case QMetaType::QDate:
        c.tipo = TipoColunaModelo::Data;
        return true;
    case QMetaType::QByteArray:
        c.tipo = TipoColunaModelo::Bytes;
        return true;
    default:
        // Raised while the mapping is being built, so a model with such a property fails at its
        // first use and not at some later row.
        throw Exception(QStringLiteral("Tipo da propriedade %1 sem coluna correspondente.")
                            .arg(QString::fromLatin1(p.name())));
    }
}

// Turns a database value into a number the enumeration accepts. NULL and unknown values become the
// first declared member, which need not be 0: with members 1, 2 and 5, both NULL and 3 read as 1.
// Flags, and enumerations without member information, fall back to 0.
int ordinalDe(const ColunaModelo& c, const QVariant& v)
{
    const QMetaEnum& e = c.enumeracao;
    const int primeiro = e.isValid() && !e.isFlag() && e.keyCount() > 0 ? e.value(0) : 0;
    if (v.isNull())
        return primeiro;
    if (v.typeId() == QMetaType::QString) {
        // A text column holds member names, compared without case; a name of
        // no member reads as the first one.
        if (!e.isValid())
            return primeiro;
        const QString texto = v.toString().trimmed();
        // Flag text is a set of names joined by "|", the form Vincular writes; text that does not
        // parse gives no flags.
        if (e.isFlag()) {
            bool ok = false;
            const int n = e.keysToValue(texto.toLatin1().constData(), &ok);
            return ok ? n : 0;
        }
        for (int i = 0; i < e.keyCount(); ++i) {
            if (texto.compare(QLatin1String(e.key(i)), Qt::CaseInsensitive) == 0)
                return e.value(i);
        }
        return primeiro;
    }
    const int n = static_cast<int>(comoInteiro(v));
    // Flags skip this check because a combination such as 3 of the members 1 and 2 has no single
    // name, yet is valid.
    if (e.isValid() && !e.isFlag() && !e.valueToKey(n))
        return primeiro;
    return n;
}

}  // namespace

// Builds the columns in property order, inherited properties first; the statements and readers
// that walk them follow this order.
TMapeamento::TMapeamento(const QMetaObject& Classe) : classe_(&Classe)
{
    const Fatos daTabela = fatosDe(Classe, "movanta:tabela");
    for (int i = 0; i < Classe.propertyCount(); ++i) {
        const QMetaProperty p = Classe.property(i);
        const Fatos f = fatosDe(Classe, p.name());
        // Tested before the type is looked at, so that a property whose type has no column can be
        // excluded without raising the exception in tipoDe.
        if (f.fora)
            continue;
        ColunaModelo c;
        c.propriedade = p;
        if (!tipoDe(p, c))
            continue;
        c.nome = f.coluna.isEmpty() ? QString::fromLatin1(p.name()) : f.coluna;
        c.nomeMaiusculo = c.nome.toUpper();
        c.nova = f.nova;
        c.blob = f.blob;
        // A read-only column stays in the mapping and is still found by name and read from rows;
        // only Gravaveis leaves it out.
        c.somenteLeitura = f.leitura || !p.isWritable();
        // The property's own fact wins over the table's, and false applies when neither states
        // one. With "zero=data" on the table, a property marked "zero=nulo" still stores NULL. No
        // fact switches "dia" off, so one on the table holds for all its columns.
        c.dia = f.dia.value_or(daTabela.dia.value_or(false));
        c.zeroGravado = f.zeroGravado.value_or(daTabela.zeroGravado.value_or(false));
        colunas_.push_back(std::move(c));
    }
}

// The lock covers the lookup and the construction, so two threads asking for the same new class
// get one mapping. If the constructor throws, nothing is inserted and the next call tries again.
const TMapeamento& TMapeamento::De(const QMetaObject& Classe)
{
    static std::mutex trava;
    static QHash<const QMetaObject*, std::shared_ptr<const TMapeamento>> mapas;
    std::lock_guard<std::mutex> guarda(trava);
    auto it = mapas.constFind(&Classe);
    if (it == mapas.cend())
        it = mapas.insert(&Classe, std::shared_ptr<const TMapeamento>(new TMapeamento(Classe)));
    // The reference is to the object the shared pointer owns, not to the hash slot, so later
    // insertions that rearrange the hash leave it valid. Entries are never removed.
    return **it;
}

// Returns nullptr for a name that is no column, which callers use to recognise parameters the
// model does not supply. The length test rejects most names cheaply before the comparison without
// case.
const ColunaModelo* TMapeamento::Coluna(const QString& Nome) const
{
    for (const ColunaModelo& c : colunas_) {
        if (c.nome.size() == Nome.size() && c.nome.compare(Nome, Qt::CaseInsensitive) == 0)
            return &c;
    }
    return nullptr;
}

std::vector<const ColunaModelo*> TMapeamento::Gravaveis(TCustomConnection* Conexao, const QString& Tabela) const
{
    std::vector<const ColunaModelo*> lista;
    lista.reserve(colunas_.size());
    for (const ColunaModelo& c : colunas_) {
        if (c.somenteLeitura)
            continue;
        // A column marked "nova" is written only if this connection's table already has it;
        // without a connection that cannot be asked, so it is left out.
        if (c.nova && !(Conexao && Conexao->ColunasDaTabela(Tabela).contains(c.nomeMaiusculo)))
            continue;
        lista.push_back(&c);
    }
    return lista;
}

namespace {

// Writes a value of the property's own type straight into the gadget, as
// the property's write does once it has checked the type, without wrapping
// the value in a variant first (the read of every row of a list goes
// through here).
template <class T>
bool escreverDireto(const ColunaModelo& c, void* Modelo, T& Valor)
{
    // The type must match exactly because the metacall treats the pointer as the property's own
    // type: a float property written through a double would get wrong bytes. Returning false sends
    // the caller to the generic path with Valor untouched.
    if (c.propriedade.metaType() != QMetaType::fromType<T>())
        return false;
    const QMetaObject* mo = c.propriedade.enclosingMetaObject();
    if (!mo || !mo->d.static_metacall)
        return false;
    int estado = -1;
    int opcoes = 0;
    // The same argument layout QMetaProperty uses for a write, with the variant slot left null.
    void* argv[] = {&Valor, nullptr, &estado, &opcoes};
    // The index is relative to the class that declares the property, whose metacall knows only its
    // own properties. If a base has 3 properties, the first of the derived class is 3 overall but
    // 0 here.
    mo->d.static_metacall(reinterpret_cast<QObject*>(Modelo), QMetaObject::WriteProperty,
                          c.propriedade.relativePropertyIndex(), argv);
    return true;
}

// Reads a property of its own type straight out of the gadget, as its
// read does, without a variant between (every parameter of every row
// written goes through here).
template <class T>
bool lerDireto(const ColunaModelo& c, const void* Modelo, T& Valor)
{
    if (c.propriedade.metaType() != QMetaType::fromType<T>())
        return false;
    const QMetaObject* mo = c.propriedade.enclosingMetaObject();
    if (!mo || !mo->d.static_metacall)
        return false;
    void* argv[] = {&Valor};
    // The const_cast only satisfies the metacall's signature; a ReadProperty call stores the
    // getter's result in Valor.
    mo->d.static_metacall(reinterpret_cast<QObject*>(const_cast<void*>(Modelo)), QMetaObject::ReadProperty,
                          c.propriedade.relativePropertyIndex(), argv);
    return true;
}

// A date or date-time parameter: the zero date (or none) as the column
// keeps it, a day column at midnight, whole seconds. Date and time apart:
// building date-times of the local zone asks the zone rules every time, on
// every row written.
void vincularDataHora(const ColunaModelo& c, const QDateTime& d, TParam& p)
{
    static const QDate diaZero = datas::dataZero().date();
    const QDate dia = d.date();
    const QTime hora = d.time();
    // The zero day with a time other than midnight counts as a real value unless the column keeps
    // days only: 10:30 on the zero day is stored as it is in a date-time column, but as zero in a
    // day column.
    if (!dia.isValid() || (dia == diaZero && (c.dia || hora == QTime(0, 0)))) {
        if (c.zeroGravado) {
            p.SetAsDateTime(datas::dataZero());
        } else {
            p.Clear();
            // The null parameter still carries a date-time type.
            p.DataType = ftDateTime;
        }
    } else if (c.dia) {
        p.SetAsDateTime(QDateTime(dia, QTime(0, 0)));
    } else if (hora.msec() != 0) {
        p.SetAsDateTime(QDateTime(dia, QTime(hora.hour(), hora.minute(), hora.second())));
    } else {
        p.SetAsDateTime(d);
    }
}

}  // namespace

// Each kind converts the value, tries the typed write and returns if it took; otherwise the value
// goes into a variant for the generic write at the end. A NULL arrives as a null variant and still
// overwrites the property.
void TMapeamento::Ler(const ColunaModelo& c, void* Modelo, const QVariant& v)
{
    QVariant valor;
    switch (c.tipo) {
    case TipoColunaModelo::Texto: {
        QString texto = comoTexto(v);
        if (escreverDireto(c, Modelo, texto))
            return;
        valor = std::move(texto);
        break;
    }
    case TipoColunaModelo::Inteiro: {
        int inteiro = static_cast<int>(comoInteiro(v));
        if (escreverDireto(c, Modelo, inteiro))
            return;
        valor = inteiro;
        break;
    }
    case TipoColunaModelo::Inteiro64:
        valor = QVariant(comoInteiro(v));
        valor.convert(c.propriedade.metaType());
        break;
    case TipoColunaModelo::Real: {
        double real = comoReal(v);
        if (escreverDireto(c, Modelo, real))
            return;
        valor = real;
        // A float property refuses the direct write of a double and is converted here.
        if (c.propriedade.metaType().id() != QMetaType::Double)
            valor.convert(c.propriedade.metaType());
        break;
    }
    case TipoColunaModelo::Logico: {
        // Flags switch on only at 1, whether a number or a one-character
        // text ("S" is no error, only not 1).
        bool ligado = !v.isNull()
                      && (v.typeId() == QMetaType::QString ? v.toString().trimmed() == QLatin1String("1")
                          : v.typeId() == QMetaType::Bool  ? v.toBool()
                                                           : comoInteiro(v) == 1);
        if (escreverDireto(c, Modelo, ligado))
            return;
        valor = ligado;
        break;
    }
    case TipoColunaModelo::Enumeracao:
        valor = QVariant(ordinalDe(c, v));
        valor.convert(c.propriedade.metaType());
        break;
    case TipoColunaModelo::DataHora: {
        QDateTime dataHora = comoDataHora(v);
        if (escreverDireto(c, Modelo, dataHora))
            return;
        valor = std::move(dataHora);
        break;
    }
    case TipoColunaModelo::Data:
        valor = comoDataHora(v).date();
        break;
    case TipoColunaModelo::Bytes:
        valor = comoBytes(v);
        break;
    }
    c.propriedade.writeOnGadget(Modelo, valor);
}

// The first switch serves properties whose type matches exactly. Whatever breaks out of it, such
// as blob text, float, QDate, enumerations and flags, is read as a variant and bound by the second
// switch.
void TMapeamento::Vincular(const ColunaModelo& c, const void* Modelo, TParam& p)
{
    // The common types read straight into their parameter.
    switch (c.tipo) {
    case TipoColunaModelo::Texto:
        if (QString texto; !c.blob && lerDireto(c, Modelo, texto)) {
            p.SetAsString(texto);
            return;
        }
        break;
    case TipoColunaModelo::Inteiro:
        if (int inteiro = 0; lerDireto(c, Modelo, inteiro)) {
            p.SetAsInteger(inteiro);
            return;
        }
        break;
    case TipoColunaModelo::Real:
        if (double real = 0; lerDireto(c, Modelo, real)) {
            p.SetAsFloat(real);
            return;
        }
        break;
    case TipoColunaModelo::DataHora:
    case TipoColunaModelo::Data:
        if (QDateTime d; lerDireto(c, Modelo, d)) {
            vincularDataHora(c, c.tipo == TipoColunaModelo::Data ? d.date().startOfDay() : d, p);
            return;
        }
        break;
    default:
        break;
    }
    const QVariant v = c.propriedade.readOnGadget(Modelo);
    switch (c.tipo) {
    case TipoColunaModelo::Texto:
        if (c.blob)
            p.SetAsMemo(v.toString());
        else
            p.SetAsString(v.toString());
        return;
    case TipoColunaModelo::Inteiro:
        p.SetAsInteger(v.toInt());
        return;
    case TipoColunaModelo::Inteiro64:
        p.SetAsLargeInt(v.toLongLong());
        return;
    case TipoColunaModelo::Real:
        p.SetAsFloat(v.toDouble());
        return;
    case TipoColunaModelo::Logico:
        // Stored as 1 or 0, matching Ler, which takes only 1 as true.
        p.SetAsInteger(v.toBool() ? 1 : 0);
        return;
    case TipoColunaModelo::Enumeracao:
        // Flags are stored as their member names, other enumerations as their number: with A=1 and
        // B=2, the value 3 is bound as "A|B", which ordinalDe parses back.
        if (c.enumeracao.isValid() && c.enumeracao.isFlag())
            p.SetAsString(QString::fromLatin1(c.enumeracao.valueToKeys(v.toInt())));
        else
            p.SetAsInteger(v.toInt());
        return;
    case TipoColunaModelo::DataHora:
    case TipoColunaModelo::Data:
        // An empty QDate stays invalid through startOfDay, so vincularDataHora binds it as the
        // zero date or NULL.
        vincularDataHora(c, c.tipo == TipoColunaModelo::Data ? v.toDate().startOfDay() : v.toDateTime(), p);
        return;
    case TipoColunaModelo::Bytes:
        p.SetAsBlob(v.toByteArray());
        return;
    }
}

// Looks up each column's field once, so that reading a row needs only indexes. The query must
// already have its fields. ExigirTodas raises for any missing column, Erro only for those not
// marked "nova"; otherwise the column is skipped.
TLeitorModelo::TLeitorModelo(const TMapeamento& Mapeamento, TSQLQuery& Query, ColunaAusente Ausente)
    : mapeamento_(&Mapeamento), query_(&Query)
{
    campos_.reserve(Mapeamento.Colunas().size());
    for (const ColunaModelo& c : Mapeamento.Colunas()) {
        TField* f = Query.FindField(c.nome);
        if (f)
            campos_.emplace_back(&c, f->Index());
        else if (Ausente == ColunaAusente::ExigirTodas || (Ausente == ColunaAusente::Erro && !c.nova))
            Query.FieldByName(c.nomeMaiusculo);  // raises the query's own "not found", named as the catalogue names it
    }
}

// Gives each column the value a NULL would: false for a flag, the first member for an enumeration.
void TMapeamento::Limpar(void* Modelo) const
{
    for (const ColunaModelo& c : colunas_)
        Ler(c, Modelo, QVariant());
}

// Reads the row the query stands on and does not move it. Properties whose column is not in the
// result keep the value they had.
void TLeitorModelo::Ler(void* Modelo) const
{
    for (const auto& [coluna, indice] : campos_)
        TMapeamento::Ler(*coluna, Modelo, query_->ValorAtual(indice));
}

// Entry i belongs to parameter i, with nullptr where the model has no such column, so the
// parameter list must not be reordered or shortened afterwards. Parameters ID, LIMITE and NOME on
// a model without LIMITE give ID, nullptr, NOME.
TVinculadorModelo::TVinculadorModelo(const TMapeamento& Mapeamento, TParams& Parametros)
    : parametros_(&Parametros)
{
    colunas_.reserve(static_cast<size_t>(Parametros.Count()));
    for (int i = 0; i < Parametros.Count(); ++i)
        colunas_.push_back(Mapeamento.Coluna(Parametros[i].Name));
}

// Parameters without a column are left as they are; their values have to come from elsewhere.
void TVinculadorModelo::Vincular(const void* Modelo) const
{
    for (size_t i = 0; i < colunas_.size(); ++i) {
        if (colunas_[i])
            TMapeamento::Vincular(*colunas_[i], Modelo, (*parametros_)[static_cast<int>(i)]);
    }
}

// Tells whether Vincular fills the parameter at this position; an index out of range, negative
// included, gives false.
bool TVinculadorModelo::Vinculado(int Indice) const
{
    return Indice >= 0 && static_cast<size_t>(Indice) < colunas_.size() && colunas_[static_cast<size_t>(Indice)];
}

}  // namespace db
