/*
 * Gives indexed access to the day counts and shares that a payment term keeps in separate numbered
 * fields, and derives from them how the term splits a sale. The sums over installments 1 to 12
 * feed both tests, while the count itself runs through the thirteenth.
 */
#include "model/pagamentos/formas/condpag.h"

namespace {

constexpr int kIndices = 13;

}  // namespace

double TCondpag::Prazo(int Indice) const
{
    switch (Indice) {
    case 1: return m_Prazo1;
    case 2: return m_Prazo2;
    case 3: return m_Prazo3;
    case 4: return m_Prazo4;
    case 5: return m_Prazo5;
    case 6: return m_Prazo6;
    case 7: return m_Prazo7;
    case 8: return m_Prazo8;
    case 9: return m_Prazo9;
    case 10: return m_Prazo10;
    case 11: return m_Prazo11;
    case 12: return m_Prazo12;
    case 13: return m_Prazo13;
    default: return 0;
    }
}

double TCondpag::Percentual(int Indice) const
{
    switch (Indice) {
    case 1: return m_Percent1;
    case 2: return m_Percent2;
    case 3: return m_Percent3;
    case 4: return m_Percent4;
    case 5: return m_Percent5;
    case 6: return m_Percent6;
    case 7: return m_Percent7;
    case 8: return m_Percent8;
    case 9: return m_Percent9;
    case 10: return m_Percent10;
    case 11: return m_Percent11;
    case 12: return m_Percent12;
    case 13: return m_Percent13;
    default: return 0;
    }
}

namespace {

// The day counts and the shares of installments 1 to 12, each added up.
struct Somas {
    double prazos = 0;
    double percentuais = 0;
};

Somas somasAteDoze(const TCondpag& c)
{
    Somas s;
    for (int i = 1; i <= 12; ++i) {
        s.prazos += c.Prazo(i);
        s.percentuais += c.Percentual(i);
    }
    return s;
}

}  // namespace

bool TCondpag::TemPrazosFixos() const
{
    const Somas s = somasAteDoze(*this);
    return s.prazos > 0 || s.percentuais > 0;
}

int TCondpag::QuantidadeParcelas() const
{
    // The sum tells a real first installment at 0 days from an unused one. With Prazo2 = 30 and
    // the rest 0 the sum is 30, so index 1 counts beside index 2 and the result is 2; with all at
    // 0 the result is 0.
    const bool primeiraAZeroDias = somasAteDoze(*this).prazos > 0;
    int n = 0;
    for (int i = 1; i <= kIndices; ++i)
        if (Percentual(i) > 0 || Prazo(i) > 0 || (i == 1 && primeiraAZeroDias))
            ++n;
    return n;
}
