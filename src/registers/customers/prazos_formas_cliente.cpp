/*
 * Keeps the working state of two check lists while their group is open. Opening rebuilds both
 * lists from the database and marks the items named in the two texts, the click and key handlers
 * change or limit those marks, and confirming turns the marks back into texts. The caller's texts
 * are written on confirming alone, so cancelling has nothing to undo. A mark is stored first and
 * counted in a separate step, which takes it back when the list is over its limit.
 */
#include "registers/customers/prazos_formas_cliente.h"

#include "core/funcoes/message_util.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString kLimiteExcedido =
    u"O número máximo de seleções foi excedido. Selecione até 10 prazos e até 13 formas."_s;

constexpr int kTeclaEspaco = 32;
constexpr int kTeclaAcima = 38;
constexpr int kTeclaAbaixo = 40;

bool consultando(const QString& Opcao)
{
    return Opcao == u"C"_s || Opcao == u"P"_s;
}

}  // namespace

bool TPrazosFormasCliente::ListaContem(const QString& Lista, const QString& Codigo)
{
    // Whole entries only, so that a short code never matches inside another.
    const QString codigo = Codigo.trimmed();
    // The closing slash leaves an empty last entry: "001/005/" splits into "001", "005" and "".
    // Without this test a blank code would match that entry.
    if (codigo.isEmpty())
        return false;
    const QStringList entradas = Lista.split(u'/');
    return std::any_of(entradas.begin(), entradas.end(),
                       [&codigo](const QString& e) { return e.trimmed() == codigo; });
}

QString TPrazosFormasCliente::TextoLista(const QList<TItemPrazoForma>& Itens)
{
    QString texto;
    // The slash closes each code instead of separating two, so marked terms 001 and 005 give
    // "001/005/". With nothing marked the text stays empty, which means no limit.
    for (const auto& item : Itens)
        if (item.Marcado)
            texto += item.Codigo + u'/';
    return texto;
}

bool TPrazosFormasCliente::BtIncPrazoFormaClick(const QString& Opcao, const QString& PrazosLiberados,
                                                const QString& FormasLiberadas)
{
    // A second opening would reload both lists and lose the marks not yet confirmed.
    if (visivel_)
        return false;
    visivel_ = true;
    prazos_.clear();
    formas_.clear();
    const bool editando = Opcao == u"I"_s || Opcao == u"A"_s;
    for (const auto& p : consultas_.PrazosAtivos()) {
        // While editing, a deactivated term is not offered, so confirming rebuilds the text
        // without it even if it was there before. The other modes still list it and show its mark.
        if (editando && p.Desativado == u"S"_s)
            continue;
        prazos_ << TItemPrazoForma{p.Codigo, p.Codigo + u" - "_s + p.Descricao,
                                   !PrazosLiberados.isEmpty() && ListaContem(PrazosLiberados, p.Codigo)};
    }
    for (const auto& f : consultas_.FormasPagamento())
        formas_ << TItemPrazoForma{f.Codigo, f.Codigo + u" - "_s + f.Descricao,
                                   !FormasLiberadas.isEmpty() && ListaContem(FormasLiberadas, f.Codigo)};
    return true;
}

int TPrazosFormasCliente::FocoAoAbrir() const
{
    if (!prazos_.isEmpty())
        return 0;
    return formas_.isEmpty() ? 2 : 1;
}

bool TPrazosFormasCliente::BotoesHabilitados(const QString& Opcao)
{
    return Opcao == u"I"_s || Opcao == u"A"_s;
}

bool TPrazosFormasCliente::marca(QList<TItemPrazoForma>& Itens, int Indice, bool Marcado, const QString& Opcao)
{
    if (Indice < 0 || Indice >= Itens.size())
        return false;
    // In consultation the stored mark stays as it was, and the answer below gives the caller the
    // value to put back in the box.
    if (!consultando(Opcao))
        Itens[Indice].Marcado = Marcado;
    return Itens[Indice].Marcado;
}

void TPrazosFormasCliente::limita(QList<TItemPrazoForma>& Itens, int Indice, int Maximo)
{
    const auto marcados = std::count_if(Itens.begin(), Itens.end(), [](const auto& i) { return i.Marcado; });
    // Exactly the maximum passes. With 11 terms marked, the item at Indice loses its mark and 10
    // remain.
    if (marcados <= Maximo)
        return;
    TMessageUtil::MostrarAlerta(kLimiteExcedido, nullptr, u"Alerta"_s);
    if (Indice >= 0 && Indice < Itens.size())
        Itens[Indice].Marcado = false;
}

bool TPrazosFormasCliente::CheckListPrClickCheck(int Indice, bool Marcado, const QString& Opcao)
{
    return marca(prazos_, Indice, Marcado, Opcao);
}

bool TPrazosFormasCliente::CheckListFrClickCheck(int Indice, bool Marcado, const QString& Opcao)
{
    return marca(formas_, Indice, Marcado, Opcao);
}

void TPrazosFormasCliente::CheckListPrClick(int Indice, int UltimaTecla)
{
    // An arrow key moves the current item without changing a mark, so it must neither warn nor
    // uncheck the item it lands on.
    if (UltimaTecla != kTeclaAcima && UltimaTecla != kTeclaAbaixo)
        limita(prazos_, Indice, kMaximoPrazos);
}

void TPrazosFormasCliente::CheckListFrClick(int Indice, int UltimaTecla)
{
    if (UltimaTecla != kTeclaAcima && UltimaTecla != kTeclaAbaixo)
        limita(formas_, Indice, kMaximoFormas);
}

void TPrazosFormasCliente::CheckListPrKeyUp(int Indice, int Tecla)
{
    if (Tecla == kTeclaEspaco)
        limita(prazos_, Indice, kMaximoPrazos);
}

void TPrazosFormasCliente::CheckListFrKeyUp(int Indice, int Tecla)
{
    if (Tecla == kTeclaEspaco)
        limita(formas_, Indice, kMaximoFormas);
}

void TPrazosFormasCliente::BtLimpaPrFrClick()
{
    for (auto& i : prazos_)
        i.Marcado = false;
    for (auto& i : formas_)
        i.Marcado = false;
}

void TPrazosFormasCliente::BtConfPrFrClick(QString& PrazosLiberados, QString& FormasLiberadas)
{
    PrazosLiberados = TextoLista(prazos_);
    FormasLiberadas = TextoLista(formas_);
    visivel_ = false;
}

void TPrazosFormasCliente::BtCancelPrFrClick()
{
    visivel_ = false;
}
